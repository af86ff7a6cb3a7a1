#pragma once

#include "acquire/ScannerSource.h"

#include <QList>
#include <QString>

/// Which attached scanner stands in for the configured one. A USB device's
/// name holds its bus and device numbers, which change after an unplug or a
/// reboot; its vendor and model do not.
class ScannerChoice
{
public:
    enum class Reason {
        None,      ///< nothing fits: the configured scanner is not installed
        SameName,  ///< it is listed under its own name after all
        SameModel, ///< a device of the stored vendor and model
        OnlyOne,   ///< the only scanner attached
    };
    struct Result {
        Reason reason = Reason::None;
        ScannerSource source;
    };

    static Result replacement(const QList<ScannerSource> &attached, const QString &name,
                              const QString &vendor, const QString &model);
};
