// The program: reads the date separator, hands its argument to a running copy
// or becomes the running copy with the main window. The backends are built
// once (DeskBackends) and every seam is wired here, in one reading.

#include "AppValues.h"
#include "DeskBackends.h"
#include "EngineWarmUp.h"
#include "HomeFolder.h"
#include "IdentityStore.h"
#include "ReadingSession.h"
#include "SecondStart.h"
#include "SendFormService.h"
#include "SettingsStore.h"
#include "SingleInstance.h"
#include "StartOptions.h"
#include "StoreTransferRecords.h"
#include "SupportLinks.h"
#include "SystemClock.h"
#include "WordExtraction.h"
#include "ui/TFKimlikTara2.h"
#include "ui/VesikonApplication.h"
#include "ui/WidgetPrompts.h"

#include "FieldChecker.h"
#include "ui/AcquireUi.h"
#include "ui/HotelUi.h"
#include "ui/OcrWiring.h"
#include "ui/RecognizeUi.h"
#include "ui/RecordListPanel.h"
#include "ui/SendFormUi.h"
#include "ui/SupportMenu.h"
#include "ui/TemplatesUi.h"

#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    // Answered before the application object: it needs a display.
    if (const std::optional<int> answered = StartOptions::answer(argc, argv))
        return *answered;
    VesikonApplication app(argc, argv);
    app.chooseLanguage();
    WidgetPrompts prompts;
    SettingsStore::setPrompts(&prompts);
    app.setPrompts(&prompts);

    const QStringList arguments = StartOptions::files(app.arguments().mid(1));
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
    const std::unique_ptr<DeskBackends> backends = DeskBackends::build(prompts);
    TFKimlikTara2 window(prompts, clock, arguments);
    prompts.setParentWindow(&window);
    ReadingSession &session = window.session();
    new FieldChecker(window.form(), &window); // doubtful boxes turn light red as they change
    SupportLinks supportLinks(backends->urlOpener, prompts, VendorInfo::fromSettings());
    SupportMenu::install(window, supportLinks);
    OcrWiring::install(window, backends->engine, prompts);
    AcquireUi::install(window, backends->scanner, prompts);
    IdentityStore identityStore(backends->identityDatabase, window.context());
    session.keepRecordsIn(identityStore);
    RecordListPanel::install(window, identityStore);
    RecognizeUi::install(window, backends->engine, backends->fieldTables);
    StoreTransferRecords transferRecords(identityStore);
    SendFormService sendForm(window.context(), backends->desktopWindows, transferRecords);
    SendFormUi::install(window, sendForm);
    session.sendThrough(sendForm);
    TemplatesUi::install(window, backends->desktopWindows);
    HotelUi::install(window, backends->hotel);
    sendForm.sender().setHotelTransfer([&window, &backends, &identityStore] {
        HotelUi::openHotelTransfer(&window, backends->hotel, identityStore, window.context());
    });

    // The models load while the window shows; a read that comes earlier waits for them.
    window.readRunner().startInBackground(
        EngineWarmUp::job(backends->engine,
                          ProfileFor(window.accurateReading(), window.values().accurateProfile,
                                     window.values().fastProfile),
                          window.values().tempFolder));

    if (!instance.listen([&window](const QString &path) { window.receiveHandOff(path); },
                         [&window](const QString &path) { return window.admitHandOff(path); }))
        prompts.showWarning(
            instance.lastError() +
            QStringLiteral("\nBaşka bir programdan gönderilen resimler bu pencereye ulaşmayacak."));
    window.show();
    if (const std::optional<qint64> dead = instance.deadOwner())
        QTimer::singleShot(0, &window, [&window, pid = *dead] {
            window.showStatus(QStringLiteral("Kapanmadan sona eren Vesikon'un (süreç %1) kilidi "
                                             "devralındı.")
                                  .arg(pid));
        });
    return app.exec();
}
