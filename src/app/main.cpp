// The program: reads the date separator, hands its argument to a running copy
// or becomes the running copy with the main window. Every seam is wired here.

#include "AppValues.h"
#include "HomeFolder.h"
#include "SecondStart.h"
#include "SettingsStore.h"
#include "SingleInstance.h"
#include "SystemClock.h"
#include "ui/TFKimlikTara2.h"
#include "ui/VesikonApplication.h"
#include "ui/WidgetPrompts.h"

#include "DesktopUrlOpener.h"
#include "FieldChecker.h"
#include "sane/SaneScanner.h"
#include "ui/AcquireUi.h"
#include "ui/SupportMenu.h"
#include "AtspiWindowSystem.h"
#include "SendFormService.h"
#include "StoreTransferRecords.h"
#include "ui/FrameOverlay.h"
#include "ui/SendFormUi.h"

#include "EngineLoader.h"
#include "ui/OcrWiring.h"
#include "EException.h"
#include "IdentityDatabase.h"
#include "IdentityStore.h"
#include "KeychainSecretStore.h"
#include "ui/RecordListPanel.h"
#include "FieldTables.h"
#include "ReadingSession.h"
#include "ui/RecognizeUi.h"
#include "ui/TemplatesUi.h"
#include "HotelConnection.h"
#include "ui/HotelUi.h"

#include <cstdio>

int main(int argc, char **argv)
{
    VesikonApplication app(argc, argv);
    WidgetPrompts prompts;
    SettingsStore::setPrompts(&prompts);
    app.setPrompts(&prompts);

    const QStringList arguments = app.arguments().mid(1);
    const QString firstArgument = arguments.value(0);

    // Read (and write back when missing) before anything else, also by a
    // copy that only hands off.
    AppValues::readDateSeparator();

    SingleInstance instance(HomeFolder::path());
    if (!instance.tryBecomePrimary()) {
        if (const std::optional<int> code = SecondStart::run(instance, firstArgument, prompts))
            return *code;
    }

    SystemClock clock;
    DesktopUrlOpener urlOpener;
    SaneScanner scanner;
    EngineLoader engineLoader;     // outlives the window, which unloads it when closing
    const FieldTables fieldTables; // built once, read by every recognition
    // Identity database first (default connection string, one-time column
    // fix); a failure is shown and start-up goes on.
    KeychainSecretStore secrets;
    IdentityDatabase identityDatabase(&secrets);
    try {
        identityDatabase.runOneTimeColumnFix();
    } catch (const EException &e) {
        prompts.showError(e.message());
    }
    TFKimlikTara2 window(prompts, clock, arguments);
    prompts.setParentWindow(&window);
    ReadingSession &session = window.session();
    new FieldChecker(window.form(), &window); // doubtful boxes turn light red as they change
    SupportMenu::install(window, urlOpener, prompts);
    OcrWiring::install(window, engineLoader, prompts);
    AcquireUi::install(window, scanner, prompts);
    IdentityStore identityStore(identityDatabase, window.context());
    session.keepRecordsIn(identityStore);
    RecordListPanel::install(window, identityStore);
    RecognizeUi::install(window, engineLoader, fieldTables);
    FrameOverlay frameOverlay;
    StoreTransferRecords transferRecords(identityStore);
    AtspiWindowSystem desktopWindows(&frameOverlay);
    SendFormService &sendForm = SendFormUi::install(window, desktopWindows, transferRecords);
    session.sendThrough(sendForm);
    TemplatesUi::install(window, desktopWindows);

    HotelConnection hotelConnection(&secrets); // dbPelinta: open only while TFAktar is shown
    HotelUi::install(window, hotelConnection);
    sendForm.sender().setHotelTransfer([&window, &hotelConnection, &identityStore] {
        HotelUi::openHotelTransfer(&window, hotelConnection, identityStore, window.context());
    });

    if (!instance.listen([&window](const QString &path) { window.receiveHandOff(path); }))
        prompts.showWarning(
            instance.lastError() +
            QStringLiteral("\nBaşka bir programdan gönderilen resimler bu pencereye ulaşmayacak."));
    window.show();
    return app.exec();
}
