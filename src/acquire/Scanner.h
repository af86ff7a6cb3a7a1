#pragma once

#include "ScannerSource.h"

#include <QImage>
#include <QList>

#include <functional>

/// The scanners of the system. One real backend (SANE); tests use the SANE
/// test backend through it.
class Scanner
{
public:
    struct Request {
        QString device;
        double resolution = 300;
    };
    /// Percentage of the image read so far.
    using Progress = std::function<void(int percent)>;

    virtual ~Scanner() = default;

    /// Every source, in the system's order. Empty when there is none.
    virtual QList<ScannerSource> sources() = 0;
    /// The device's horizontal resolutions in its own order; a range becomes
    /// its steps. Empty when the device lists none.
    virtual QList<double> resolutions(const QString &device) = 0;
    /// Takes one image in colour where offered, with automatic border and
    /// deskew where the device has them. Keeps the caller's event loop
    /// running meanwhile. A null image when it failed or was cancelled
    /// (`lastError()` tells which).
    virtual QImage acquire(const Request &request, const Progress &progress) = 0;
    /// Asks a running `acquire` to stop; safe to call from a progress callback.
    virtual void cancel() = 0;
    virtual QString lastError() const = 0;
};
