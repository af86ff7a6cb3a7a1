#pragma once

#include "ocr/SWord.h"
#include "ocr/WordExtraction.h"

#include <QString>

#include <functional>

/// The reading session's own steps that its recognition driver runs in
/// sequence (the words, the clear, the page, the save, the template); what
/// the screen shows goes to the session's ReadingView directly. An empty
/// hook does nothing; `frontPageActive` unset counts as the front page.
struct RecognitionHooks {
    using ExtractWords =
        std::function<OcrOutcome(const QString &path, double &scanResolution, SWords &words)>;
    /// Recognises the working file: appends the words, returns the outcome.
    /// The real one calls OcrFileToWords with the chosen profile.
    ExtractWords extractWords;
    /// The clear command: both image views, every box, the status line.
    std::function<void()> clearForm;
    /// Whether the front page (TAB_ONYUZ) is the active one.
    std::function<bool()> frontPageActive;
    /// Makes the front (true) or back page active.
    std::function<void(bool front)> showPage;
    /// Saves the form as a record.
    std::function<void()> saveRecord;
    /// The reading by template for an unknown layout, run last in its branch;
    /// false when no template was chosen ("Vazgeç"): the run then keeps nothing.
    std::function<bool(const SWords &words)> readUnknownLayout;
};
