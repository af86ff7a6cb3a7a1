#include "RecognizeUi.h"

#include "EngineLoader.h"
#include "OcrWiring.h"
#include "RecognitionDriver.h"
#include "TFKimlikTara2.h"
#include "WordExtraction.h"

#include <QAbstractButton>
#include <QApplication>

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

RecognitionHooks windowHooks(TFKimlikTara2 &window, EngineLoader &loader,
                             std::function<void()> saveRecord)
{
    TFKimlikTara2 *w = &window;
    RecognitionHooks h;
    h.extractWords = [w, &loader](const QString &path, double &resolution, SWords &words) {
        const AppValues &v = w->values();
        const QString profile = ProfileFor(w->accurateReading(), v.accurateProfile, v.fastProfile);
        return OcrFileToWords(loader.engine(), profile, path, resolution, words);
    };
    h.showOutcome = [w](const OcrOutcome &outcome) { OcrWiring::showOutcome(*w, outcome); };
    h.clearForm = [w] { w->BilgileriTemizle1Click(); };
    h.frontPageActive = [w] { return w->isFrontPageActive(); };
    h.showPage = [w](bool front) { w->showPage(front); };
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
    QAbstractButton *reread = window.rereadButton();
    reread->setEnabled(true);
    QObject::connect(reread, &QAbstractButton::clicked, &window, [driver] {
        // The cursor comes back also when a run fails; the main loop
        // shows the failure's message.
        struct Reset {
            ~Reset() { restoreCursor(); }
        } reset;
        driver->reread();
    });
    return *driver;
}

} // namespace RecognizeUi
