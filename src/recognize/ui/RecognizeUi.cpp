#include "recognize/ui/RecognizeUi.h"

#include "app/ui/BusyCursor.h"
#include "ocr/ui/OcrWiring.h"
#include "session/ReadingSession.h"
#include "app/ui/DeskWindow.h"

#include <QWidget>

namespace RecognizeUi {

void install(DeskWindow &window, const EngineLoader &loader, const FieldTables &tables)
{
    ReadingSession &session = window.session();
    ReadingView &view = session.view();
    DeskWindow *w = &window;
    view.showOutcome = [w](const OcrOutcome &outcome) { OcrWiring::showOutcome(*w, outcome); };
    view.busyCursor = BusyCursor::show;
    view.defaultCursor = BusyCursor::clear;
    view.readFinished = [w] { w->focusFirstBox(); };
    session.useEngine(loader, tables);

    window.onCommand(DeskWindow::Command::Reread, [&session] {
        // The cursor comes back also when a run fails; the main loop
        // shows the failure's message.
        const BusyCursor busy;
        session.reread();
    });
}

} // namespace RecognizeUi
