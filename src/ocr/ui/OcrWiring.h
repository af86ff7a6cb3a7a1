#pragma once

class EngineLoader;
class DeskWindow;
class UserPrompts;
struct OcrOutcome;

/// The OCR engine's place in the main window.
namespace OcrWiring {
/// Starts the engine as creation does (a message when it cannot start) and
/// unloads it once the closing is confirmed.
void install(DeskWindow &window, EngineLoader &loader, UserPrompts &prompts);
/// Shows a recognition on the Debug page: the plain text in "MPtext" and,
/// when there is one, the word listing in "Memo1".
void showOutcome(DeskWindow &window, const OcrOutcome &outcome);
} // namespace OcrWiring
