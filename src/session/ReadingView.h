#pragma once

#include <QString>

#include <functional>

struct OcrOutcome;

/// What a reading session asks of the screen that shows it. The window
/// fills these; the command-line tool leaves them empty. An empty switch
/// answers "off", an empty notice does nothing.
struct ReadingView {
    std::function<bool()> fromFile; ///< "Dosyadan Seç": "&Tara" opens a file
    std::function<bool()> saveOnly; ///< "Sadece Kaydet": archived and saved unread
    std::function<bool()> accurate; ///< "Hassas Oku": the careful OCR profile
    /// Brings the front (true) or back page to the front of the screen.
    std::function<void(bool front)> showPage;
    /// The document was emptied: nothing on the screen is unsaved any more.
    std::function<void()> cleared;
    std::function<void()> busyCursor;
    /// A read ended well (a failure leaves the cursor to the caller).
    std::function<void()> defaultCursor;
    /// A scan-and-read ended, however it ended: progress closed, cursor reset.
    std::function<void()> scanEnded;
    /// Shows a recognition's words and text (the Debug page).
    std::function<void(const OcrOutcome &)> showOutcome;
    /// A read ended well: the clerk is put on the first box to check.
    std::function<void()> readFinished;
    /// The choice of a template for an unknown layout; true when the
    /// template session now holds one.
    std::function<bool()> chooseTemplate;
};
