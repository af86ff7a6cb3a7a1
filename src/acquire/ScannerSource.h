#pragma once

#include <QString>

/// One scanner the system offers. `name` is the device name scans are
/// addressed by and the value stored as the configured scanner.
struct ScannerSource {
    QString name;
    QString vendor;
    QString model;
    QString type;
};
