#include "LabelledValue.h"

#include "TurkishCardNames.h"

#include <limits>

namespace {

// Labels compare without the Turkish marks the page reading may add or
// drop ("GİVEN", "GEÇERLILIK"), with single blanks and none around "/".
QString folded(const QString &text)
{
    QString out = TurkishCardNames::transliterate(text.toUpper()).simplified();
    out.replace(u'ı', u'I');
    out.replace(QStringLiteral(" /"), QStringLiteral("/"));
    out.replace(QStringLiteral("/ "), QStringLiteral("/"));
    return out;
}

// Where `label` starts a word of `text` (the line may hold two labels).
qsizetype labelAt(const QString &text, const QString &label)
{
    for (qsizetype at = text.indexOf(label); at >= 0; at = text.indexOf(label, at + 1))
        if (at == 0 || text[at - 1] == u' ')
            return at;
    return -1;
}

bool isLabel(const SWord &w)
{
    return w.text.contains(u'/') && w.text.trimmed().size() > 5;
}

// The word nearest below `label` whose left edge lies within its columns,
// no further down than three of its heights.
const SWord *below(const SWords &words, const SWord &label)
{
    const int height = qMax(1, label.y2 - label.y1);
    const SWord *best = nullptr;
    int bestGap = std::numeric_limits<int>::max();
    for (const SWord &w : words) {
        const int gap = w.y1 - label.y2;
        const bool inColumns = w.x1 >= label.x1 - height && w.x1 <= label.x2;
        if (&w == &label || isLabel(w) || !inColumns || gap < -height / 2 || gap > 3 * height)
            continue;
        if (gap < bestGap) {
            best = &w;
            bestGap = gap;
        }
    }
    return best;
}

const SWord *beside(const SWords &words, const SWord &label)
{
    const int height = qMax(1, label.y2 - label.y1);
    const SWord *best = nullptr;
    for (const SWord &w : words) {
        const bool sameLine = qAbs((w.y1 + w.y2) - (label.y1 + label.y2)) < height;
        if (&w != &label && !isLabel(w) && sameLine && w.x1 > label.x2 &&
            (!best || w.x1 < best->x1))
            best = &w;
    }
    return best;
}

// A value of two words ("AYŞE GÜL") may come as two: the words that go on
// along its line, close after it, belong to it.
QString withItsLine(const SWords &words, const SWord &value)
{
    const int height = qMax(1, value.y2 - value.y1);
    QString text = value.text.trimmed();
    int right = value.x2;
    for (bool grew = true; grew;) {
        grew = false;
        for (const SWord &w : words) {
            const bool sameLine = qAbs((w.y1 + w.y2) - (value.y1 + value.y2)) < height;
            if (sameLine && !isLabel(w) && w.x1 > right && w.x1 - right < 2 * height) {
                text += u' ' + w.text.trimmed();
                right = w.x2;
                grew = true;
            }
        }
    }
    return text;
}

} // namespace

QString LabelledValue::find(const SWords &words, const QString &label)
{
    const QString wanted = folded(label);
    for (const SWord &w : words) {
        const QString text = folded(w.text);
        const qsizetype at = labelAt(text, wanted);
        if (at < 0)
            continue;
        // A label read in one phrase with its neighbour on the line: its
        // columns start where its letters do.
        SWord own = w;
        own.x1 = w.x1 + int((w.x2 - w.x1) * at / qMax<qsizetype>(1, text.size()));
        if (const SWord *value = below(words, own))
            return withItsLine(words, *value);
        // "T.C. KİMLİK NO 12345678950" read as one phrase.
        const QString rest = text.mid(at + wanted.size()).trimmed();
        if (!rest.isEmpty() && !rest.contains(u'/'))
            return rest;
        if (const SWord *value = beside(words, w))
            return value->text.trimmed();
        return QString();
    }
    return QString();
}
