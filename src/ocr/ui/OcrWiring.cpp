#include "OcrWiring.h"

#include "EException.h"
#include "EngineLoader.h"
#include "EngineStartup.h"
#include "TFKimlikTara2.h"
#include "UserPrompts.h"
#include "WordExtraction.h"

#include <QPlainTextEdit>

namespace OcrWiring {

void install(TFKimlikTara2 &window, EngineLoader &loader, UserPrompts &prompts)
{
    // No native window exists yet at creation; the engine shows no window of its own.
    const QString message = StartEngine(loader, window.internalWinId(), window.windowTitle(),
                                        window.values().engineLogFile);
    if (!message.isEmpty())
        prompts.showMessage(message);
    window.addClosingStep([&loader, &prompts] {
        try {
            loader.unloadEngine();
        } catch (const EException &e) {
            prompts.showError(e.message()); // the program ends all the same
        }
    });
}

void showOutcome(TFKimlikTara2 &window, const OcrOutcome &outcome)
{
    window.plainTextView()->setPlainText(outcome.plainText);
    if (outcome.listing)
        window.wordListing()->setPlainText(*outcome.listing);
}

} // namespace OcrWiring
