#pragma once

#include <QString>

/// Repairs and shape tests for the numeric fields of the Turkish card.
namespace FieldRepair {

/// The digit a look-alike letter stands for (Q O→0, I l→1, Z→2, S→5, G→6,
/// B→8); any other character unchanged.
QChar LookAlikeDigit(QChar c);

/// Look-alike letters to digits (Q O→0, I l→1, Z→2, S→5, G→6, B→8); every
/// character that is then none of "0123456789./-" is dropped.
QString OcrDigitFix(const QString &text);

/// The digits of `text` as dd<sep>mm<sep>yyyy when there are exactly eight;
/// otherwise `text` unchanged.
QString FormatDateDigits(const QString &text, const QString &separator);

/// OcrDigitFix, then everything but "0"-"9" removed.
QString DigitsOnly(const QString &text);

/// The card series aligned to capital, digit, digit: three characters, "_"
/// where nothing was aligned.
QString FixSeri(const QString &text);

/// Every character is "0"-"9"; true for the empty text.
bool AllDigits(const QString &text);

/// Empty, or exactly dd.mm.yyyy in shape (always with "."; values unchecked).
bool IsValidDate(const QString &text);

/// Empty, or a capital "A"-"Z" followed by two digits.
bool IsValidSeri(const QString &text);

} // namespace FieldRepair
