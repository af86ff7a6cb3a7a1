#include "RecognizeUi.h"

#include "OcrWiring.h"
#include "ReadingSession.h"
#include "TFKimlikTara2.h"

#include <QAbstractButton>
#include <QApplication>

namespace {

void restoreCursor()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

} // namespace

namespace RecognizeUi {

void install(TFKimlikTara2 &window, const EngineLoader &loader, const FieldTables &tables)
{
    ReadingSession &session = window.session();
    ReadingView &view = session.view();
    TFKimlikTara2 *w = &window;
    view.showOutcome = [w](const OcrOutcome &outcome) { OcrWiring::showOutcome(*w, outcome); };
    view.busyCursor = [] {
        if (!QApplication::overrideCursor())
            QApplication::setOverrideCursor(Qt::WaitCursor);
    };
    view.defaultCursor = restoreCursor;
    view.readFinished = [w] { w->focusFirstBox(); };
    session.useEngine(loader, tables);

    QAbstractButton *reread = window.rereadButton();
    reread->setEnabled(true);
    QObject::connect(reread, &QAbstractButton::clicked, &window, [&session] {
        // The cursor comes back also when a run fails; the main loop
        // shows the failure's message.
        struct Reset {
            ~Reset() { restoreCursor(); }
        } reset;
        session.reread();
    });
}

} // namespace RecognizeUi
