#include "recognize/ChipFrontEvidence.h"

#include "recognize/CardValueShapes.h"
#include "recognize/ChipFrontLabels.h"
#include "recognize/LabelledValue.h"
#include "recognize/LooseLabel.h"
#include "recognize/TcIdentityNumber.h"

#include <QRegularExpression>

#include <algorithm>

#include <optional>

namespace {

bool anyWordHas(const SWords &words, const char *phrase, int edits = -1)
{
    const QString wanted = LooseLabel::folded(QString::fromUtf8(phrase));
    for (const SWord &w : words)
        if (LooseLabel::find(LooseLabel::folded(w.text), wanted, nullptr, edits) >= 0)
            return true;
    return false;
}

// The letter a digit in a letter's place was read for ("U19027067" for
// "U19D27067"); a digit with no such letter stays.
QChar letterLookAlike(QChar c)
{
    static const QString digits = QStringLiteral("012568");
    static const QString letters = QStringLiteral("DIZSGB");
    const qsizetype at = digits.indexOf(c);
    return at < 0 ? c : letters[at];
}

// The card's document number, a capital, two digits, a capital and five
// digits, a stray mark read into it ("P97J)32233") or not, a letter's
// place read as its look-alike digit or not.
bool documentNumberShape(const QString &text)
{
    QString plain = text;
    plain.removeIf([](QChar c) { return !c.isLetterOrNumber(); });
    plain = CardValueShapes::documentNumberByPosition(plain);
    if (plain.size() == 9) {
        plain[0] = letterLookAlike(plain[0]);
        plain[3] = letterLookAlike(plain[3]);
    }
    return CardValueShapes::documentNumberShape(plain);
}

// A word as the engine gives it and, when it merged a phrase, each of its
// parts: the identity number and the surname beside it on one line come as
// "46786728974 İNCE". The whole word stays first, for a value read with a
// blank in it ("08. 07.2004").
QStringList valueCandidates(const QString &word)
{
    const QString text = word.trimmed();
    QStringList candidates{text};
    const QStringList parts = text.split(u' ', Qt::SkipEmptyParts);
    if (parts.size() > 1)
        candidates += parts;
    return candidates;
}

// The values' shapes: they are on every front, whatever became of its labels.
int valueShapesOf(const SWords &words)
{
    bool sexSeen = false, numberSeen = false, documentSeen = false;
    int dates = 0;
    for (const SWord &w : words) {
        const QStringList candidates = valueCandidates(w.text);
        for (const QString &text : candidates) {
            sexSeen = sexSeen || CardValueShapes::sexShape(text);
            numberSeen = numberSeen || CardValueShapes::identityNumberShape(text);
            documentSeen = documentSeen || documentNumberShape(text);
        }
        // A date read whole is one; two merged into a phrase are two.
        if (CardValueShapes::dateOf(candidates.front()).isValid())
            ++dates;
        else
            for (const QString &part : candidates.mid(1))
                dates += CardValueShapes::dateOf(part).isValid() ? 1 : 0;
    }
    return (sexSeen ? 1 : 0) + (numberSeen ? 1 : 0) + (dates >= 2 ? 1 : 0) + (documentSeen ? 1 : 0);
}

// The nationality as this card alone prints it, "T.C./TUR", its marks
// lost or misread ("T.CJTUR", "T.CIJTUR", "TGJTUR"): its stroke read as
// strokes of letters, one letter wrong at most.
bool turkishNationality(const SWords &words)
{
    for (const SWord &w : words) {
        for (const QString &text : valueCandidates(w.text)) {
            QString plain = LooseLabel::folded(text);
            plain.removeIf([](QChar c) {
                return !c.isLetterOrNumber() || c == u'I' || c == u'J' || c == u'L' || c == u'1';
            });
            if (plain.size() <= 6 &&
                LooseLabel::find(plain, QStringLiteral("TCTUR"), nullptr, 1) == 0)
                return true;
        }
    }
    return false;
}

// The card's title in its small capitals read as letters of other shapes
// ("Tünve Cummumver Kımuıx Kanı"): four words, of about the printed
// lengths, opening with the printed initials T, C, K, K; marks and words of
// one or two letters read between them are passed over.
bool titleByItsInitials(const QString &phrase)
{
    struct Word {
        QChar initial;
        int shortest, longest;
    };
    static const Word title[] = {{u'T', 4, 9}, {u'C', 4, 13}, {u'K', 2, 8}, {u'K', 2, 7}};
    const auto fits = [](const QString &word, const Word &want) {
        return word.front() == want.initial && word.size() >= want.shortest &&
               word.size() <= want.longest;
    };
    const QStringList words = LooseLabel::folded(phrase).split(u' ', Qt::SkipEmptyParts);
    for (qsizetype start = 0; start < words.size(); ++start) {
        if (!fits(words[start], title[0]))
            continue;
        qsizetype next = start + 1;
        int matched = 1;
        for (; matched < 4; ++matched, ++next) {
            while (next < words.size() && !fits(words[next], title[matched]) &&
                   words[next].size() <= 2)
                ++next;
            if (next >= words.size() || !fits(words[next], title[matched]))
                break;
        }
        if (matched == 4)
            return true;
    }
    return false;
}

} // namespace

ChipFrontEvidence ChipFrontEvidence::of(const SWords &words)
{
    ChipFrontEvidence e;
    const LabelledValue page(words, LabelledValue::Phrases::ShapesApart);
    e.turkishTitle = anyWordHas(page.words(), "TÜRKİYE CUMHURİYETİ");
    e.cardTitle = anyWordHas(page.words(), "KİMLİK KARTI");
    // The state's name decides, not "REPUBLIC": one letter wrong at most.
    e.englishTitle =
        anyWordHas(page.words(), "OF TURKEY", 1) || anyWordHas(page.words(), "OF TÜRKİYE", 1);
    e.oldCard = anyWordHas(page.words(), "NÜFUS CÜZDANI");
    // The title's last word may stand apart, further than a label's pieces.
    const SWords &all = page.words();
    for (qsizetype i = 0; i < all.size() && !e.cardTitle && !e.titleInitials; ++i) {
        const bool lineGoesOn =
            i + 1 < all.size() && qAbs((all[i].y1 + all[i].y2) - (all[i + 1].y1 + all[i + 1].y2)) <
                                      qMax(1, all[i].y2 - all[i].y1);
        e.titleInitials = titleByItsInitials(all[i].text) ||
                          (lineGoesOn && titleByItsInitials(all[i].text + u' ' + all[i + 1].text));
    }
    // The values' column on the card runs surname, given name, birth date,
    // document number, expiry from top to bottom: a label out of that order
    // is a word that only looks like one.
    std::optional<int> lastTop;
    for (const ChipFrontLabels::Field &field : ChipFrontLabels::fields()) {
        std::optional<SWord> at = page.label(field.english);
        const std::optional<SWord> t = page.label(field.turkish);
        if (!at)
            at = t;
        // The old card prints "Soyadı" and "Doğum Tarihi" too.
        const bool turkish = t && field.ownTurkish;
        if (!at)
            continue;
        if (field.inColumn) {
            if (lastTop && at->y1 < *lastTop)
                continue;
            lastTop = at->y1;
        }
        ++e.labels;
        e.turkishLabels += turkish ? 1 : 0;
    }
    e.valueShapes = valueShapesOf(page.words());
    e.checkedNumber = std::any_of(all.begin(), all.end(), [](const SWord &w) {
        return CardValueShapes::identityNumberShape(w.text) &&
               TcIdentityNumber::settle(w.text).certain;
    });
    e.nationality = turkishNationality(page.words());
    return e;
}

int ChipFrontEvidence::points() const
{
    // "KİMLİK KARTI" names this card alone; the state's name is on its
    // passports and the old card too.
    return (cardTitle || titleInitials ? 3 : 0) + (turkishTitle ? 1 : 0) + (englishTitle ? 2 : 0) +
           (checkedNumber ? 1 : 0) + (nationality ? 2 : 0) + labels + valueShapes;
}

bool ChipFrontEvidence::recognised() const
{
    const bool turkish = cardTitle || titleInitials || turkishTitle || englishTitle ||
                         nationality || turkishLabels >= 2;
    // The whole title, as printed, is this card's alone: a photograph that
    // kept nothing else is still this card's front.
    const bool wholeTitle = cardTitle && turkishTitle;
    return !oldCard && turkish && (wholeTitle || points() >= kEnough);
}
