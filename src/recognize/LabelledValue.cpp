#include "recognize/LabelledValue.h"

#include "recognize/CardValueShapes.h"
#include "recognize/ChipFrontColumn.h"
#include "recognize/LooseLabel.h"

#include <QMap>

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

bool isLabel(const SWord &w)
{
    return LabelledValue::isLabel(w);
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
// With `roughStarts`, a value's start may lie a letter of its own print
// left of the label's: a piece cut from a phrase is placed by its share of
// the characters only.
const SWord *below(const SWords &words, const SWord &label, bool roughStarts)
{
    const int height = qMax(1, label.y2 - label.y1);
    auto candidate = [&](const SWord &w) {
        const int gap = w.y1 - label.y2;
        const int slack = roughStarts ? qMax(height, w.y2 - w.y1) : height;
        // Left-aligned under the label, or centred under it (the old card).
        const bool inColumns = (w.x1 >= label.x1 - slack && w.x1 <= label.x2) ||
                               qAbs((w.x1 + w.x2) - (label.x1 + label.x2)) <= 2 * height;
        // A label's remains ("M TARİHİ" of "DOĞUM TARİHİ") are no value.
        const bool remains = roughStarts && ChipFrontColumn::holdsLabelWord(w);
        return &w != &label && !isLabel(w) && !remains && inColumns && gap >= -height / 2 &&
               gap <= 3 * height;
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
// along its line, close after it, belong to it. With `shapesApart`, a value
// of a shape of its own (an identity number, a date) stands alone and no
// such value is joined to another.
QString withItsLine(const SWords &words, const SWord &value, bool shapesApart)
{
    const int height = qMax(1, value.y2 - value.y1);
    QString text = value.text.trimmed();
    const auto shaped = [&](const SWord &w) {
        return shapesApart && CardValueShapes::valueShape(w.text);
    };
    if (shaped(value))
        return text;
    int right = value.x2;
    for (bool grew = true; grew;) {
        grew = false;
        for (const SWord &w : words) {
            const bool sameLine = qAbs((w.y1 + w.y2) - (value.y1 + value.y2)) < height;
            if (sameLine && !isLabel(w) && !shaped(w) && w.x1 > right &&
                w.x1 - right < 2 * height) {
                text += u' ' + w.text.trimmed();
                right = w.x2;
                grew = true;
            }
        }
    }
    return text;
}

} // namespace

LabelledValue::LabelledValue(const SWords &words, Phrases phrases)
    : m_words(phrases == Phrases::ShapesApart ? CardValueShapes::shapesApart(joinedPieces(words))
                                              : joinedPieces(words)),
      m_shapesApart(phrases == Phrases::ShapesApart)
{
}

// The card's bilingual labels: "SOYADI / SURNAME". A value with a stroke
// ("E/M", "T.C./TUR") is shorter.
namespace {

// The Turkish cards' one-language labels, as a phrase opens with them.
const QStringList &knownLabels()
{
    static const QStringList labels = [] {
        QStringList folded;
        for (const char *label :
             {"SOYADI",      "ADI",          "BABA ADI",       "ANA ADI",        "ANNE ADI",
              "DOĞUM YERİ",  "DOĞUM TARİHİ", "T.C. KİMLİK NO", "MEDENİ HALİ",    "KAN GRUBU",
              "CİLT NO",     "AİLE SIRA NO", "SIRA NO",        "İLÇE",           "MAHALLE",
              "CİNSİYETİ",   "UYRUĞU",       "SON GEÇERLİLİK", "SERİ NO",        "SERİ",
              "VEREN MAKAM", "DİNİ",         "VERİLDİĞİ YER",  "VERİLİŞ NEDENİ", "KAYIT NO"})
            folded.append(LabelledValue::folded(QString::fromUtf8(label)));
        return folded;
    }();
    return labels;
}

// The English halves of the Turkish cards' bilingual labels.
bool opensWithEnglishLabel(const QString &text)
{
    static const QStringList english = {
        QStringLiteral("SURNAME"),       QStringLiteral("GIVEN NAME"),
        QStringLiteral("DATE OF BIRTH"), QStringLiteral("GENDER"),
        QStringLiteral("DOCUMENT NO"),   QStringLiteral("NATIONALITY"),
        QStringLiteral("VALID UNTIL"),   QStringLiteral("SIGNATURE"),
        QStringLiteral("TR IDENTITY"),   QStringLiteral("IDENTITY NO"),
        QStringLiteral("MOTHER"),        QStringLiteral("FATHER"),
        QStringLiteral("ISSUED BY")};
    const QString folded = LooseLabel::folded(text);
    return std::any_of(english.begin(), english.end(),
                       [&](const QString &label) { return LooseLabel::find(folded, label) == 0; });
}

} // namespace

bool LabelledValue::isLabel(const SWord &word)
{
    const QString folded = LooseLabel::folded(word.text);
    if (word.text.contains(u'/') && folded.size() > 8)
        return true;
    // Blanks may be lost between a label's words ("ANAADI").
    QString joined = folded;
    joined.remove(u' ');
    for (const QString &label : knownLabels()) {
        if (folded.startsWith(label) &&
            (folded.size() == label.size() || folded[label.size()] == u' ' ||
             folded[label.size()] == u'/'))
            return true;
        QString plain = label;
        plain.remove(u' ');
        if (joined == plain)
            return true;
        // A piece of a label read alone: "KAN" of "KAN GRUBU", "HALI" of
        // "MEDENI HALI", "LCE" of "ILCE" with its dotted first letter lost
        // (only that one: "ALI" is a name, not "HALI" without its "H").
        for (const QString &piece : label.split(u' '))
            if (piece.size() >= 3 && joined.size() >= 3 &&
                (joined == piece || (piece.startsWith(u'I') && joined == piece.mid(1))))
                return true;
    }
    return false;
}

QString LabelledValue::folded(const QString &text)
{
    return LooseLabel::folded(text);
}

const SWord *LabelledValue::locate(const QString &label, SWord &own, QString &rest,
                                   bool phraseStart) const
{
    const QString wanted = folded(label);
    // A label as printed before one with letters wrong: a value may come
    // near a label's spelling ("SOYADI" and the surname "SOYADIN").
    for (const int edits : {0, -1})
        for (const SWord &w : m_words) {
            const QString text = folded(w.text);
            qsizetype length = 0;
            const qsizetype at = LooseLabel::find(text, wanted, &length, edits);
            if (at < 0 || (phraseStart && at > 0))
                continue;
            // A label read in one phrase with its neighbour on the line: its
            // columns start where its letters do.
            own = w;
            own.x1 = w.x1 + int((w.x2 - w.x1) * at / qMax<qsizetype>(1, text.size()));
            rest = text.mid(at + length).trimmed();
            return &w;
        }
    return nullptr;
}

std::optional<SWord> LabelledValue::label(const QString &label) const
{
    SWord own;
    QString rest;
    if (locate(label, own, rest))
        return own;
    return std::nullopt;
}

QString LabelledValue::find(const QString &label, bool phraseStart) const
{
    SWord own;
    QString rest;
    const SWord *w = locate(label, own, rest, phraseStart);
    if (!w)
        return QString();
    if (const SWord *value = below(m_words, own, m_shapesApart))
        return withItsLine(m_words, *value, m_shapesApart);
    // The label found by its second language ("GIVEN NAME" of "ADI / GIVEN
    // NAME(S)", its first part misread): the value stands under the phrase.
    if (const SWord *value = own.x1 != w->x1 ? below(m_words, *w, m_shapesApart) : nullptr)
        return withItsLine(m_words, *value, m_shapesApart);
    // "T.C. KİMLİK NO 12345678950" read as one phrase; a label's English
    // words after it, its stroke lost ("ADI GIVEN NAME"), are no value.
    if (!rest.isEmpty() && !rest.contains(u'/') && !opensWithEnglishLabel(rest))
        return rest;
    if (const SWord *value = beside(m_words, *w))
        return value->text.trimmed();
    return QString();
}

QString LabelledValue::find(const QStringList &spellings) const
{
    for (const QString &spelling : spellings)
        if (label(spelling))
            return find(spelling);
    return QString();
}
