#pragma once

#include <QString>

/// The Turkish identity number (T.C. Kimlik No): eleven digits, the first
/// not 0, the last two check digits over the ones before them.
class TcIdentityNumber
{
public:
    static bool isValid(const QString &number);
    /// The first eleven characters of `text` when they are a valid number,
    /// else the empty text.
    static QString takeFrom(const QString &text);

    /// A number as read, with its look-alikes settled by the check digits.
    struct Settled {
        QString number;       ///< the digits chosen (as read where nothing held)
        bool certain = false; ///< one reading alone passes the check digits
    };
    /// Reads `text` (blanks ignored) as the eleven digits: each character
    /// that may stand for more than one digit ("O" and "D" for 0, "l" and
    /// "I" for 1, "S" for 5, "B" for 8, and digits the print confuses, 8
    /// and 3, 6 and 5) is taken as the one that lets the check digits hold.
    /// Certain when exactly one choice holds and no digit had to be taken
    /// for another digit; else the plain reading, not certain.
    static Settled settle(const QString &text);
};
