#pragma once

#include "ocr/SWord.h"
#include "ocr/WordExtraction.h"

#include <QString>

#include <functional>

/// What the recognition driver needs from the window (or the command-line
/// tool, or a test). An empty hook does nothing; `frontPageActive` unset
/// counts as the front page.
struct RecognitionHooks {
    using ExtractWords =
        std::function<OcrOutcome(const QString &path, double &scanResolution, SWords &words)>;
    /// Recognises the working file: appends the words, returns the outcome.
    /// The real one calls OcrFileToWords with the chosen profile.
    ExtractWords extractWords;
    /// Shows a recognition on the Debug page.
    std::function<void(const OcrOutcome &)> showOutcome;
    /// The clear command: both image views, every box, the status line.
    std::function<void()> clearForm;
    /// Whether the front page (TAB_ONYUZ) is the active one.
    std::function<bool()> frontPageActive;
    /// Makes the front (true) or back page active.
    std::function<void(bool front)> showPage;
    /// The hourglass cursor (set again before the long scoring steps).
    std::function<void()> busyCursor;
    /// The default cursor, once a run has ended well (a failure leaves the
    /// cursor to the caller).
    std::function<void()> defaultCursor;
    /// Saves the form as a record.
    std::function<void()> saveRecord;
    /// A run ended well: the window puts the clerk on the first box to check.
    std::function<void()> finished;
    /// The reading by template for an unknown layout, run last in its branch;
    /// false when no template was chosen ("Vazgeç"): the run then keeps nothing.
    std::function<bool(const SWords &words)> readUnknownLayout;
};
