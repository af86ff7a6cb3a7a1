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
};
