#include "LabelledValue.h"

#include "TurkishCardNames.h"

#include <QMap>

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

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

bool onOneLine(const SWord &a, const SWord &b)
{
    const int height = qMax(1, qMin(a.y2 - a.y1, b.y2 - b.y1));
    return qAbs((a.y1 + a.y2) - (b.y1 + b.y2)) < height;
}

// The page reading may cut one label into pieces ("SERİ" and "NO /
// DOCUMENT NO"): pieces on one line with less than a letter and a half
// between them are one phrase again. Columns stand much further apart.
SWords joinedPieces(const SWords &words)
{
    // Each phrase starts at its leftmost piece, whatever the reading order,
    // and keeps the place of its first piece in that order.
    QList<qsizetype> leftFirst(words.size());
    std::iota(leftFirst.begin(), leftFirst.end(), 0);
    std::stable_sort(leftFirst.begin(), leftFirst.end(),
                     [&](qsizetype a, qsizetype b) { return words[a].x1 < words[b].x1; });
    QMap<qsizetype, SWord> phrases;
    QList<bool> used(words.size(), false);
    for (const qsizetype i : leftFirst) {
        if (used[i])
            continue;
        used[i] = true;
        SWord phrase = words[i];
        qsizetype first = i;
        const SWord *last = &words[i];
        for (bool grew = true; grew;) {
            grew = false;
            for (qsizetype j = 0; j < words.size(); ++j) {
                const SWord &w = words[j];
                const int height = qMax(1, qMin(last->y2 - last->y1, w.y2 - w.y1));
                const int gap = w.x1 - last->x2;
                if (used[j] || !onOneLine(*last, w) || gap < -height / 2 || gap > 3 * height / 2)
                    continue;
                phrase.text = phrase.text.trimmed() + u' ' + w.text.trimmed();
                phrase.x2 = w.x2;
                phrase.y1 = qMin(phrase.y1, w.y1);
                phrase.y2 = qMax(phrase.y2, w.y2);
                first = qMin(first, j);
                last = &w;
                used[j] = true;
                grew = true;
            }
        }
        phrases.insert(first, phrase);
    }
    return phrases.values();
}

// The first word of the nearest line below `label` that starts within its
// columns, no further down than three of its heights. The nearest word may
// be a later word of that line whose marks reach higher ("GÜL" of "AYŞE
// GÜL"), so the line's leftmost word in the columns is taken.
const SWord *below(const SWords &words, const SWord &label)
{
    const int height = qMax(1, label.y2 - label.y1);
    auto candidate = [&](const SWord &w) {
        const int gap = w.y1 - label.y2;
        const bool inColumns = w.x1 >= label.x1 - height && w.x1 <= label.x2;
        return &w != &label && !isLabel(w) && inColumns && gap >= -height / 2 && gap <= 3 * height;
    };
    const SWord *nearest = nullptr;
    for (const SWord &w : words)
        if (candidate(w) && (!nearest || w.y1 - label.y2 < nearest->y1 - label.y2))
            nearest = &w;
    const SWord *first = nearest;
    for (const SWord &w : words)
        if (nearest && candidate(w) && onOneLine(w, *nearest) && w.x1 < first->x1)
            first = &w;
    return first;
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

LabelledValue::LabelledValue(const SWords &words) : m_words(joinedPieces(words)) {}

// Labels compare without the Turkish marks the page reading may add or
// drop ("GİVEN", "GEÇERLILIK") and without punctuation, which it takes
// for one another ("T.C," or "KİMLİK'NO").
QString LabelledValue::folded(const QString &text)
{
    QString out = TurkishCardNames::transliterate(text.toUpper());
    for (QChar &c : out)
        if (!c.isLetterOrNumber() && c != u'/')
            c = u' ';
    out = out.simplified();
    out.replace(u'ı', u'I');
    out.replace(QStringLiteral(" /"), QStringLiteral("/"));
    out.replace(QStringLiteral("/ "), QStringLiteral("/"));
    return out;
}

QString LabelledValue::find(const QString &label) const
{
    const SWords &words = m_words;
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
