#include "RecognizeUi.h"

#include "EngineLoader.h"
#include "OcrWiring.h"
#include "RecognitionDriver.h"
#include "TFKimlikTara2.h"
#include "WordExtraction.h"

#include <QApplication>
#include <QTabWidget>
#include <QAbstractButton>

namespace {

// Owns the driver for the window's lifetime.
class DriverHolder : public QObject
{
public:
    DriverHolder(QObject *parent, RecognitionDriver *driver) : QObject(parent), m_driver(driver) {}
    ~DriverHolder() override { delete m_driver; }

private:
    RecognitionDriver *m_driver;
};

void restoreCursor()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void showPage(TFKimlikTara2 &window, bool front)
{
    const QString name = front ? QStringLiteral("TAB_ONYUZ") : QStringLiteral("TAB_ARKAYUZ");
    if (auto *page = window.findChild<QWidget *>(name))
        window.pages()->setCurrentWidget(page);
}

RecognitionHooks windowHooks(TFKimlikTara2 &window, EngineLoader &loader,
                             std::function<void()> saveRecord)
{
    TFKimlikTara2 *w = &window;
    RecognitionHooks h;
    h.extractWords = [w, &loader](const QString &path, double &resolution, SWords &words) {
        const AppValues &v = w->values();
        const QString profile =
            ProfileFor(OcrWiring::accurateReading(*w), v.accurateProfile, v.fastProfile);
        return OcrFileToWords(loader.engine(), profile, path, resolution, words);
    };
    h.showOutcome = [w](const OcrOutcome &outcome) { OcrWiring::showOutcome(*w, outcome); };
    h.clearForm = [w] { w->BilgileriTemizle1Click(); };
    h.frontPageActive = [w] {
        return w->pages()->currentWidget()->objectName() == QLatin1String("TAB_ONYUZ");
    };
    h.showPage = [w](bool front) { showPage(*w, front); };
    h.busyCursor = [] {
        if (!QApplication::overrideCursor())
            QApplication::setOverrideCursor(Qt::WaitCursor);
    };
    h.defaultCursor = restoreCursor;
    h.finished = [w] { w->focusFirstBox(); };
    h.saveRecord = std::move(saveRecord);
    return h;
}

} // namespace

namespace RecognizeUi {

RecognitionDriver &install(TFKimlikTara2 &window, EngineLoader &loader, const FieldTables &tables,
                           std::function<void()> saveRecord)
{
    auto *driver = new RecognitionDriver(window.context(), window.images(), tables,
                                         windowHooks(window, loader, std::move(saveRecord)));
    new DriverHolder(&window, driver);
    if (auto *reread = window.findChild<QAbstractButton *>(QStringLiteral("SBSadeceOCR"))) {
        reread->setEnabled(true);
        QObject::connect(reread, &QAbstractButton::clicked, &window, [driver] {
            // The cursor comes back also when a run fails; the main loop
            // shows the failure's message.
            struct Reset {
                ~Reset() { restoreCursor(); }
            } reset;
            driver->SBSadeceOCRClick();
        });
    }
    return *driver;
}

} // namespace RecognizeUi
