#pragma once

#include "sendform/atspi/AtspiWindowSystem.h"
#include "support/DesktopUrlOpener.h"
#include "ocr/EngineLoader.h"
#include "recognize/FieldTables.h"
#include "hotel/HotelConnection.h"
#include "store/IdentityDatabase.h"
#include "store/KeychainSecretStore.h"
#include "acquire/sane/SaneScanner.h"
#include "sendform/ui/FrameOverlay.h"

#include <memory>

class UserPrompts;

/// Every backend of the program, built once before the main window and
/// destroyed after it, in the reverse order of the members: the windows
/// of other programs, the databases and the keyring they take their
/// passwords from, the engine, the scanner.
struct DeskBackends {
    DesktopUrlOpener urlOpener;
    SaneScanner scanner;
    EngineLoader engine;           ///< started and unloaded by the window
    const FieldTables fieldTables; ///< read by every recognition
    KeychainSecretStore secrets;
    IdentityDatabase identityDatabase{&secrets};
    HotelConnection hotel{&secrets}; ///< open only while TFAktar is shown
    FrameOverlay frameOverlay;
    AtspiWindowSystem desktopWindows{&frameOverlay};

    /// Builds them all; the identity database's one-time column fix runs
    /// here, and its failure is shown while start-up goes on.
    static std::unique_ptr<DeskBackends> build(UserPrompts &prompts);
};
