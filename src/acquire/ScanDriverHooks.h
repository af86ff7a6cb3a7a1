#pragma once

#include <QString>

#include <functional>

/// What the scan driver needs from the window (or the command-line tool) and
/// from the subsystems that run after a scan. An empty hook does nothing
/// (a check box hook answers "unchecked", the chooser "no file").
struct ScanDriverHooks {
    enum class Page { Front, Back, Other };

    std::function<bool()> fromFileChecked; ///< "Dosyadan Seç"
    std::function<bool()> saveOnlyChecked; ///< "Sadece Kaydet"
    std::function<Page()> activePage;
    std::function<QString()> chooseImageFile;  ///< the picture chooser; empty: cancelled
    std::function<void()> openScannerSettings; ///< the whole settings command
    std::function<void()> recognize;           ///< reads the working image into the form
    std::function<void()> saveRecord;          ///< saves the form as a record
    std::function<void()> sendToTarget;        ///< the automatic sending
    std::function<void()> clearForm;           ///< "&Temizle"
    std::function<void(int percent)> scanProgress;
    std::function<void()> resetCursor;
};
