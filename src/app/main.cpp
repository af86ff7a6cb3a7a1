// The program: reads the date separator, hands its argument to a running copy
// or becomes the running copy with the main window. The backends are built
// once (DeskBackends) and the window with its features is built by
// DeskComposition, the same way the desk's tests build it.

#include "core/AppValues.h"
#include "app/DeskBackends.h"
#include "app/DeskComposition.h"
#include "session/EngineWarmUp.h"
#include "core/HomeFolder.h"
#include "app/SecondStart.h"
#include "core/SettingsStore.h"
#include "app/SingleInstance.h"
#include "app/StartOptions.h"
#include "core/SystemClock.h"
#include "ocr/WordExtraction.h"
#include "app/ui/TFKimlikTara2.h"
#include "app/ui/VesikonApplication.h"
#include "app/ui/WidgetPrompts.h"

#include <QCoreApplication>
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
    DeskComposition desk({backends->engine, backends->scanner, backends->fieldTables,
                          backends->identityDatabase, backends->desktopWindows, backends->hotel,
                          backends->urlOpener},
                         prompts, clock, arguments);
    TFKimlikTara2 &window = desk.window();
    prompts.setParentWindow(&window);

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
            QCoreApplication::translate(
                "main", "\nBaşka bir programdan gönderilen resimler bu pencereye ulaşmayacak."));
    window.show();
    if (const std::optional<qint64> dead = instance.deadOwner())
        QTimer::singleShot(0, &window, [&window, pid = *dead] {
            window.showStatus(QCoreApplication::translate(
                                  "main", "Kapanmadan sona eren Vesikon'un (süreç %1) kilidi "
                                          "devralındı.")
                                  .arg(pid));
        });
    return app.exec();
}
