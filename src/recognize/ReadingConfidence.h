#pragma once

#include "ocr/SWord.h"

#include <QString>

/// How sure the page reading was of the words a value was taken from. A
/// value of the right shape may still be a letter or a digit off what is
/// printed ("GÜLEÇYUZ", "00059"); the engine's own doubt about the word is
/// then all that tells it.
namespace ReadingConfidence {

/// The least certainty among the words whose text holds `value`, compared
/// as labels compare (case, Turkish marks and punctuation aside) and, for a
/// number or a date, by its digits with letters read for digits put back.
/// -1 when no word holds it or none carries a certainty.
int of(const SWords &words, const QString &value);

/// The words holding `value` were read with less certainty than a value
/// of its kind needs: below 90 a name is often a letter off; a number's
/// digits are read surer, and below 80 they often are a digit off.
bool unsure(const SWords &words, const QString &value);

} // namespace ReadingConfidence
