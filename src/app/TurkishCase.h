#pragma once

#include <QString>

/// The case fold that search uses on both sides of a comparison: Turkish
/// upper case, so that i/İ and ı/I pair as the clerk expects (Qt's own
/// case-insensitive compare pairs i with I) and ç ğ ö ş ü â î û meet their
/// capitals.
class TurkishCase
{
public:
    static QString fold(const QString &text);
    /// True when `text` begins with `prefix` under the fold.
    static bool startsWith(const QString &text, const QString &prefix);
};
