#pragma once

#include <QString>

#include <functional>

/// What the scan driver needs from the screen it scans for. An empty hook
/// does nothing (the chooser answers "no file").
struct ScanDriverHooks {
    std::function<QString()> chooseImageFile;  ///< the picture chooser; empty: cancelled
    std::function<void()> openScannerSettings; ///< the whole settings command
    std::function<void(int percent)> scanProgress;
};
