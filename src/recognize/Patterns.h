#pragma once

#include "recognize/Pattern.h"

/// The character patterns of the known layouts. Built once on first
/// use and constant afterwards, so field tables may keep pointers to them.
class Patterns
{
public:
    static const Pattern &ptDate(); ///< dd.mm.yyyy
    static const Pattern &ptTCNo(); ///< eleven digits
    static const Pattern &ptSeri(); ///< capital, digit, digit
    static const Pattern &ptDigits4();
    static const Pattern &ptDigits5();
    static const Pattern &ptName();   ///< capitals and blanks, any length
    static const Pattern &ptNumber(); ///< digits, any length
    static const Pattern &ptKan();    ///< digits, letters, blanks and "<", any length
    static const Pattern &ptPass1();
    static const Pattern &ptPass2();
    static const Pattern &ptGer1();
    static const Pattern &ptGer2();
    static const Pattern &ptBel1();
    static const Pattern &ptBel2();
    static const Pattern &ptBel3();
    /// Cards and visas of any state, by the standard positions: three lines
    /// of 30 (the third is ptBel3's), two of 36.
    static const Pattern &ptTd1Line1();
    static const Pattern &ptTd1Line2();
    static const Pattern &ptTd2Line1();
    static const Pattern &ptTd2Line2();
};
