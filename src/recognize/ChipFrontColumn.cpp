#include "recognize/ChipFrontColumn.h"

#include "recognize/CardValueShapes.h"
#include "recognize/LabelledValue.h"

#include <algorithm>

namespace {

int heightOf(const SWord &w)
{
    return qMax(1, w.y2 - w.y1);
}

// A value of the birth date's column: starting within two letter heights of
// its left edge.
// The date's print height, from its width where a speck beside it made its
// box taller: ten characters of about 0.6 of their height each.
int printHeightOf(const SWord &date)
{
    return qMax(1, qMin(heightOf(date), (date.x2 - date.x1) * 16 / 100));
}

// Labels are printed in smaller type than the values: a word much lower
// than the date is a label's remains.
bool inColumnOf(const SWord &w, const SWord &anchor)
{
    const int height = printHeightOf(anchor);
    return qAbs(w.x1 - anchor.x1) <= 2 * height && !LabelledValue::isLabel(w) &&
           10 * heightOf(w) >= 7 * height;
}

// A speck between two values ("61720108162 © ARSLAN") joined them into one
// phrase: the phrase is cut there again, each part placed by its share of
// the characters. A label stays whole: its stroke cuts no value off it.
SWords cutAtSpecks(const SWords &words)
{
    SWords out;
    for (const SWord &w : words) {
        if (LabelledValue::isLabel(w)) {
            out.append(w);
            continue;
        }
        const QString text = w.text;
        const double perChar = double(w.x2 - w.x1) / qMax<qsizetype>(1, text.size());
        qsizetype start = 0;
        const auto keep = [&](qsizetype end) {
            const QString part = text.mid(start, end - start).trimmed();
            if (!part.isEmpty())
                out.append(SWord{part, w.x1 + int(start * perChar), w.y1, w.x1 + int(end * perChar),
                                 w.y2});
        };
        const QStringList tokens = text.split(u' ');
        qsizetype at = 0;
        for (const QString &token : tokens) {
            const bool speck =
                !token.isEmpty() && std::none_of(token.begin(), token.end(),
                                                 [](QChar c) { return c.isLetterOrNumber(); });
            if (speck) {
                keep(at);
                start = at + token.size();
            }
            at += token.size() + 1;
        }
        keep(text.size());
    }
    return out;
}

// At most this many characters, none a digit, stand for the sex ("E/M").
constexpr int kLongestSex = 4;
// The sex stands right of the birth date within this many of its heights.
constexpr int kSexReach = 12;
// The surname stands about two rows above the birth date, a row about four
// of the values' heights: reached within this many of them.
constexpr int kNamesReach = 11;

} // namespace

bool ChipFrontColumn::holdsLabelWord(const SWord &w)
{
    const QStringList words = w.text.split(u' ', Qt::SkipEmptyParts);
    return words.size() > 1 && std::any_of(words.begin(), words.end(), [&](const QString &word) {
               return word.size() >= 4 &&
                      LabelledValue::isLabel(SWord{word, w.x1, w.y1, w.x2, w.y2});
           });
}

QString ChipFrontColumn::nameText(const QString &text)
{
    qsizetype first = 0, last = text.size();
    while (first < last && !text[first].isLetter())
        ++first;
    while (last > first && !text[last - 1].isLetter())
        --last;
    return text.mid(first, last - first);
}

bool ChipFrontColumn::nameShape(const QString &text)
{
    int letters = 0, small = 0;
    for (const QChar c : text) {
        if (c.isLetter())
            ++letters;
        else if (c != u' ')
            return false;
        small += c.isLower() ? 1 : 0;
    }
    // Printed in capitals; the page reading takes a few for small letters.
    return letters >= 2 && 3 * small < letters;
}

ChipFrontColumn::ChipFrontColumn(const SWords &page, const std::optional<SWord> &givenLabel)
{
    m_words = cutAtSpecks(page);
    const SWords &words = m_words;
    const SWord *birth = nullptr;
    QDate earliest;
    // A date yet to come is no birth date ("13.09 2078", an expiry misread).
    const QDate today = QDate::currentDate();
    for (const SWord &w : words) {
        const QDate date = CardValueShapes::dateOf(w.text);
        if (date.isValid() && date <= today && (!birth || date < earliest)) {
            birth = &w;
            earliest = date;
        }
        if (m_identity.isEmpty() && CardValueShapes::identityNumberShape(w.text))
            m_identity = w.text.trimmed();
        // Printed in capitals: "e m" is a speck and a stroke of the photo.
        if (m_sex.isEmpty() && CardValueShapes::sexShape(w.text) && w.text == w.text.toUpper())
            m_sex = w.text.trimmed();
    }
    if (!birth)
        return;
    readColumn(words, *birth, givenLabel);
    readSexByPlace(words, *birth);
    // Some prints set the expiry beside the document number, not under it:
    // it is the page's latest date.
    if (m_expiry.isEmpty()) {
        QDate latest = earliest;
        for (const SWord &w : words)
            if (const QDate date = CardValueShapes::dateOf(w.text); date > latest) {
                latest = date;
                m_expiry = w.text.trimmed();
            }
    }
}

void ChipFrontColumn::readColumn(const SWords &words, const SWord &birth,
                                 const std::optional<SWord> &givenLabel)
{
    m_birth = birth.text.trimmed();
    // Names above, nearest first; the number and the expiry below.
    QList<const SWord *> above, below;
    const int reach = kNamesReach * printHeightOf(birth);
    for (const SWord &w : words) {
        if (&w == &birth || !inColumnOf(w, birth))
            continue;
        if (w.y2 <= birth.y1 && birth.y1 - w.y2 < reach)
            above.append(&w);
        else if (w.y1 >= birth.y2 && w.y1 - birth.y2 < reach)
            below.append(&w);
    }
    std::sort(above.begin(), above.end(), [](auto a, auto b) { return a->y1 > b->y1; });
    std::sort(below.begin(), below.end(), [](auto a, auto b) { return a->y1 < b->y1; });
    QStringList names;
    // The given name's label between the birth date and the names tells
    // which is which when one of them was lost.
    const bool labelHere =
        givenLabel && givenLabel->y2 <= birth.y1 && birth.y1 - givenLabel->y2 < reach;
    for (const SWord *w : above) {
        const QString name = nameText(w->text);
        if (names.size() >= 2 || !nameShape(name) || holdsLabelWord(*w))
            continue;
        if (labelHere && names.isEmpty() && w->y2 <= givenLabel->y1 + 1)
            names.append(QString()); // no given name below its label
        names.append(name);
    }
    m_given = names.value(0);
    m_surname = names.value(1);
    for (const SWord *w : below) {
        const QString text = w->text.trimmed();
        if (CardValueShapes::dateOf(text).isValid()) {
            if (m_expiry.isEmpty())
                m_expiry = text;
        } else if (m_number.isEmpty() && m_expiry.isEmpty() && text.size() >= 6) {
            m_number = text;
        }
    }
}

void ChipFrontColumn::readSexByPlace(const SWords &words, const SWord &birth)
{
    const int height = printHeightOf(birth);
    const SWord *nearest = nullptr;
    for (const SWord &w : words) {
        const QString text = w.text.trimmed();
        const bool onLine = qAbs((w.y1 + w.y2) - (birth.y1 + birth.y2)) < 2 * height;
        const bool right = w.x1 > birth.x2 && w.x1 - birth.x2 <= kSexReach * height;
        const bool short_ =
            !text.isEmpty() && text.size() <= kLongestSex &&
            std::none_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
        if (onLine && right && short_ && !LabelledValue::isLabel(w) &&
            (!nearest || w.x1 < nearest->x1))
            nearest = &w;
    }
    if (!nearest)
        return;
    m_sexByPlace = nearest->text.trimmed();
    // The sex where it stands goes before one of its shape elsewhere.
    if (CardValueShapes::sexShape(m_sexByPlace))
        m_sex = m_sexByPlace;
}
