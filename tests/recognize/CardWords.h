#pragma once

#include "TestWords.h"

// Pages as the word extraction gives them, placed on the field tables.

// A Turkish card's front; the table's first row lies at (ox, oy).
inline SWords turkishFront(int ox, int oy)
{
    return {
        wordAt(QStringLiteral("T.C. NÜFUS CÜZDANI"), ox + 40, oy - 90, 80),
        wordAt(QStringLiteral("12345678901"), ox, oy, 40),
        wordAt(QStringLiteral("YILMAZ"), ox + 6, oy + 42),
        wordAt(QStringLiteral("MEHMET ALİ"), ox + 6, oy + 82),
        wordAt(QStringLiteral("HASAN"), ox + 6, oy + 122),
        wordAt(QStringLiteral("AYŞE"), ox + 6, oy + 164),
        wordAt(QStringLiteral("ANKARA"), ox - 90, oy + 203),
        wordAt(QStringLiteral("01/02/1990"), ox + 102, oy + 203, 30),
        wordAt(QStringLiteral("A12"), ox - 33, oy - 39, 10),
        wordAt(QStringLiteral("123456"), ox + 130, oy - 39, 15),
    };
}

inline SWords turkishBack(int ox, int oy)
{
    return {
        wordAt(QStringLiteral("0017"), ox - 5, oy + 5, 15),
        wordAt(QStringLiteral("İSTANBUL"), ox - 97, oy - 96),
        wordAt(QStringLiteral("KADIKOY"), ox + 86, oy - 94),
        wordAt(QStringLiteral("MODA"), ox - 3, oy - 48),
        wordAt(QStringLiteral("0123"), ox - 129, oy + 1, 15),
        wordAt(QStringLiteral("045"), ox + 120, oy, 15),
        wordAt(QStringLiteral("EVLİ"), ox - 142, oy - 146),
        wordAt(QStringLiteral("ISLAM"), ox - 11, oy - 148),
        wordAt(QStringLiteral("0 Rh+"), ox + 120, oy - 147),
        wordAt(QStringLiteral("ANKARA"), ox - 96, oy + 45),
        wordAt(QStringLiteral("NUFUS MUD"), ox + 87, oy + 49),
        wordAt(QStringLiteral("12345"), ox - 97, oy + 96),
    };
}

inline SWord zoneLine(const QString &text, int top)
{
    return SWord{text, 40, top, 40 + 12 * int(text.size()), top + 16};
}

inline SWords passportPage()
{
    return {
        wordAt(QStringLiteral("REPUBLIKA HRVATSKA"), 300, 60, 100),
        zoneLine(QStringLiteral("P<HRVSPECIMEN<<SPECIMEN<<<<<<<<<<<<<<<<<<<<<"), 400),
        zoneLine(QStringLiteral("0070070071HRV8212258F1407019<<<<<<<<<<<<<<06"), 422),
    };
}

inline SWords germanPage()
{
    return {
        wordAt(QStringLiteral("BUNDESREPUBLIK DEUTSCHLAND"), 300, 60, 100),
        zoneLine(QStringLiteral("IDD<<MUSTERMANN<<ERIKA<<<<<<<<<<<<<<"), 400),
        zoneLine(QStringLiteral("1220001297D<<6408125<2010315<<<<<<<4"), 422),
    };
}
