#include "LabelledValue.h"

#include <limits>

namespace {

QString compact(const QString &text)
{
    QString out = text;
    out.remove(u' ');
    return out;
}

// Labels are bilingual ("SOYADI / SURNAME"); a short value may hold a
// slash too ("E/M").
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

} // namespace

QString LabelledValue::find(const SWords &words, const QString &label)
{
    const QString wanted = compact(label);
    for (const SWord &w : words) {
        const QString text = compact(w.text);
        if (!text.startsWith(wanted))
            continue;
        if (const SWord *value = below(words, w))
            return value->text.trimmed();
        // "T.C. KİMLİK NO 12345678950" read as one phrase.
        const QString rest = text.mid(wanted.size());
        if (!rest.isEmpty() && !rest.contains(u'/'))
            return rest;
        if (const SWord *value = beside(words, w))
            return value->text.trimmed();
        return QString();
    }
    return QString();
}
