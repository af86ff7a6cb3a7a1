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
    /// Well-formed UTF-8 sequences as UTF-8 and every other byte as
    /// Windows-1254: a UTF-8 line with one character typed in an old editor.
    static QString decodeMixed(const QByteArray &bytes);
    /// True when the bytes hold at least one well-formed multi-byte UTF-8
    /// sequence (a Turkish letter written as UTF-8).
    static bool hasUtf8Sequence(const QByteArray &bytes);
    /// True when the bytes are well-formed UTF-8 (ASCII included).
    static bool isValidUtf8(const QByteArray &bytes);
};
