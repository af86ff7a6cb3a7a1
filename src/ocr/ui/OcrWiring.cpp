#include "ocr/ui/OcrWiring.h"

#include "core/EException.h"
#include "ocr/EngineLoader.h"
#include "ocr/EngineStartup.h"
#include "app/ui/DeskWindow.h"
#include "core/UserPrompts.h"
#include "ocr/WordExtraction.h"

#include <QWidget>
#include <QTimer>

namespace OcrWiring {

void install(DeskWindow &window, EngineLoader &loader, UserPrompts &prompts)
{
    // No native window exists yet at creation; the engine shows no window of its own.
    QString warning;
    const QString message =
        StartEngine(loader, window.widget().internalWinId(), window.widget().windowTitle(),
                    window.values().engineLogFile, &warning);
    if (!message.isEmpty())
        prompts.showMessage(message);
    // After the first showing's scanner status, which would cover it.
    if (!warning.isEmpty())
        window.addFirstShowingStep([&window, warning] {
            QTimer::singleShot(0, &window.widget(),
                               [&window, warning] { window.showStatus(warning); });
        });
    window.addClosingStep([&loader, &prompts] {
        try {
            loader.unloadEngine();
        } catch (const EException &e) {
            prompts.showError(e.message()); // the program ends all the same
        }
    });
}

void showOutcome(DeskWindow &window, const OcrOutcome &outcome)
{
    window.showPlainText(outcome.plainText);
    if (outcome.listing)
        window.showWordListing(*outcome.listing);
}

} // namespace OcrWiring
