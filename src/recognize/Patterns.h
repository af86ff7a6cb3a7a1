#pragma once

#include "Pattern.h"

/// The fifteen character patterns of the known layouts. Built once on first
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
};
