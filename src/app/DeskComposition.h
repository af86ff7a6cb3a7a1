#pragma once

#include "store/IdentityStore.h"
#include "sendform/SendFormService.h"
#include "sendform/StoreTransferRecords.h"
#include "support/SupportLinks.h"
#include "app/ui/TFKimlikTara2.h"

class Clock;
class EngineLoader;
class FieldTables;
class HotelConnection;
class IdentityDatabase;
class Scanner;
class UrlOpener;
class UserPrompts;
class WindowSystem;

/// What the desk is wired to: the program passes its real backends, the
/// desk's tests pass theirs (a scanner stand-in, a simulated desktop).
struct DeskSeams {
    EngineLoader &engine;
    Scanner &scanner;
    const FieldTables &fieldTables;
    IdentityDatabase &identityDatabase;
    WindowSystem &desktopWindows;
    HotelConnection &hotel;
    UrlOpener &urlOpener;
};

/// The main window with every feature installed on it and the services
/// that live as long as it. The program and the desk's tests build the
/// window through this one class, so that a wiring the program does and a
/// test does not (or the other way round) cannot hide.
class DeskComposition
{
public:
    DeskComposition(const DeskSeams &seams, UserPrompts &prompts, const Clock &clock,
                    const QStringList &arguments);

    TFKimlikTara2 &window() { return m_window; }
    IdentityStore &identityStore() { return m_identityStore; }
    SendFormService &sendForm() { return m_sendForm; }

private:
    // Destroyed in reverse order: the services before the window they serve.
    TFKimlikTara2 m_window;
    SupportLinks m_supportLinks;
    IdentityStore m_identityStore;
    StoreTransferRecords m_transferRecords;
    SendFormService m_sendForm;
};
