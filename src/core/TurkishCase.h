#pragma once

#include <QString>

/// The case fold that search uses on both sides of a comparison: Turkish
/// upper case, so that "ismail" finds İSMAİL and "ışık" IŞIK (Qt's own
/// case-insensitive compare knows neither) and ç ğ ö ş ü â î û meet their
/// capitals. Dotted and dotless I count as one letter: a passport's zone
/// writes İSMAİL as ISMAIL, and a foreign "smith" typed in lower case must
/// still find SMITH. Ç/C, Ş/S, Ö/O, Ü/U and Ğ/G stay apart.
class TurkishCase
{
public:
    static QString fold(const QString &text);
    /// True when `text` begins with `prefix` under the fold.
    static bool startsWith(const QString &text, const QString &prefix);
};
