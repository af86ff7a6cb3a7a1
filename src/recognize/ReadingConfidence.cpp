#include "recognize/ReadingConfidence.h"

#include "recognize/FieldRepair.h"
#include "recognize/LooseLabel.h"

namespace {

constexpr int kSureName = 90;
constexpr int kSureNumber = 80;

// A number or a date: nothing but digits and their separators.
bool numeric(const QString &value)
{
    bool digit = false;
    for (const QChar c : value) {
        if (c.isDigit())
            digit = true;
        else if (!c.isPunct() && !c.isSpace())
            return false;
    }
    return digit;
}

bool holds(const SWord &word, const QString &value, bool number)
{
    if (number) {
        // A name's O and I are no digits of a number.
        qsizetype digits = 0, others = 0;
        for (const QChar c : word.text) {
            digits += c.isDigit() ? 1 : 0;
            others += c.isLetter() ? 1 : 0;
        }
        return digits > others &&
               FieldRepair::DigitsOnly(word.text).contains(FieldRepair::DigitsOnly(value));
    }
    const QString folded = LooseLabel::folded(value).remove(u' ');
    return !folded.isEmpty() && LooseLabel::folded(word.text).remove(u' ').contains(folded);
}

} // namespace

int ReadingConfidence::of(const SWords &words, const QString &value)
{
    const QString wanted = value.trimmed();
    if (wanted.isEmpty())
        return -1;
    const bool number = numeric(wanted);
    int least = -1;
    for (const SWord &w : words)
        if (w.confidence >= 0 && holds(w, wanted, number))
            least = least < 0 ? w.confidence : qMin(least, w.confidence);
    // A name of two words read apart: the less sure of its words.
    const QStringList pieces = wanted.split(u' ', Qt::SkipEmptyParts);
    if (least < 0 && !number && pieces.size() > 1)
        for (const QString &piece : pieces) {
            const int sure = of(words, piece);
            if (sure >= 0)
                least = least < 0 ? sure : qMin(least, sure);
        }
    return least;
}

bool ReadingConfidence::unsure(const SWords &words, const QString &value)
{
    const int confidence = of(words, value);
    return confidence >= 0 && confidence < (numeric(value.trimmed()) ? kSureNumber : kSureName);
}
