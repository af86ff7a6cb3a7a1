#pragma once

#include "acquire/ScannerSource.h"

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
    /// How the last `resolutions` or `acquire` ended.
    enum class Outcome {
        Done,
        Cancelled, ///< by `cancel` or on the device: nothing to tell the clerk
        NotFound,  ///< no device answers to that name (unplugged, renumbered)
        Failed,    ///< the device answered with an error (`lastError()`)
    };
    /// Percentage of the image read so far.
    using Progress = std::function<void(int percent)>;

    virtual ~Scanner() = default;

    /// Every source, in the system's order. Empty when there is none. Slow
    /// (seconds with every backend installed): only when a device is to be
    /// chosen or the configured one is gone.
    virtual QList<ScannerSource> sources() = 0;
    /// The device's horizontal resolutions in its own order; a range becomes
    /// its steps. Empty when the device lists none or cannot be opened
    /// (`lastOutcome()` tells which).
    virtual QList<double> resolutions(const QString &device) = 0;
    /// Takes one image in colour where offered, with automatic border and
    /// deskew where the device has them. Keeps the caller's event loop
    /// running meanwhile. A null image when it failed or was cancelled
    /// (`lastError()` tells which).
    virtual QImage acquire(const Request &request, const Progress &progress) = 0;
    /// Asks a running `acquire` to stop; safe to call from a progress callback.
    virtual void cancel() = 0;
    /// The driver's reason for the last failure, in words for the clerk.
    virtual QString lastError() const = 0;
    virtual Outcome lastOutcome() const = 0;
};
