#pragma once

#include <QByteArray>
#include <QString>

/// Windows-1254 (Turkish) code page, for settings files brought from the old
/// Windows program. Qt's own converters only know it through ICU, so the table
/// is kept here.
class Cp1254
{
public:
    static QString decode(const QByteArray &bytes);
    /// Characters outside the code page become '?'.
    static QByteArray encode(const QString &text);
    /// True when the bytes are well-formed UTF-8 (ASCII included).
    static bool isValidUtf8(const QByteArray &bytes);
};
