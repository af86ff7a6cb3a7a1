#include "recognize/DocumentDecision.h"

#include "recognize/ChipFrontEvidence.h"

#include "recognize/AnchorSearch.h"
#include "recognize/CardValueShapes.h"
#include "recognize/LabelledValue.h"
#include "recognize/LooseLabel.h"
#include "recognize/TcIdentityNumber.h"
#include "recognize/FieldTables.h"
#include "recognize/TurkishChipFrontReader.h"

#include <QRegularExpression>

#include <optional>

#include <algorithm>
#include <optional>

namespace {

// The zone layouts score far below 1; a keyword printed only on that card
// lifts its layout above every other one and above any minimum.
constexpr double kKeywordBonus = 10.0;

bool hasBackWords(const QString &listing)
{
    for (const char *word : {"MAHALLE", "VERİLİŞ", "KAN GRUBU", "İSLAM"})
        if (listing.contains(QString::fromUtf8(word)))
            return true;
    return false;
}

// The old card's title, loosely read: a desk capture loses its marks and
// breaks its letters ("NUFUS CUZJDAN", "CUMMURIYETI MUFUS CUZDAMN") or its
// line ("... NÜFUS" and "CÜZDANI" as two words); the long title allows more
// letters wrong than the short one.
bool oldCardTitle(const SWords &words)
{
    QStringList texts;
    for (const SWord &w : words)
        texts.append(w.text);
    const QString page = LooseLabel::folded(texts.join(u' '));
    for (const char *title : {"NUFUS CUZDANI", "CUMHURIYETI NUFUS CUZDANI"})
        if (LooseLabel::find(page, QString::fromLatin1(title)) >= 0)
            return true;
    return false;
}

// The old card's back by what it prints, loosely read: its captions, a
// blood group ("B Rh-"), a marital state, a reason of issue, registry
// numbers printed with leading zeros ("0403", "00374"). Two of them: any
// one may be a word of another card.
bool oldCardBack(const SWords &words)
{
    static const QRegularExpression blood(QStringLiteral("^(0|A|B|AB) ?RH ?[+-]$"));
    static const QRegularExpression registry(QStringLiteral("^0[0-9]{3,4}$"));
    static const QStringList values = {QStringLiteral("BEKAR"),    QStringLiteral("EVLI"),
                                       QStringLiteral("BOSANMIS"), QStringLiteral("KAYIP"),
                                       QStringLiteral("YENILEME"), QStringLiteral("DEGISTIRME")};
    int found = 0, zeroLed = 0;
    for (const SWord &w : words) {
        const QString text = LooseLabel::folded(w.text);
        for (const char *caption : {"MAHALLE", "KAN GRUBU", "MEDENI HALI", "CILT NO",
                                    "AILE SIRA NO", "VERILIS NEDENI", "VERILDIGI YER", "ISLAM"})
            found += LooseLabel::find(text, QString::fromLatin1(caption)) >= 0 ? 1 : 0;
        const QString raw = w.text.trimmed().toUpper();
        found += blood.match(raw).hasMatch() || values.contains(text) ? 1 : 0;
        zeroLed += registry.match(raw).hasMatch() ? 1 : 0;
    }
    return found + (zeroLed >= 2 ? 1 : 0) >= 2;
}

// Today's German card opens its zone with "IDD<<" too, on a line of 30: the
// keyword then names the three-line layout.
bool germanCardOfThreeLines(const SWords &words)
{
    for (const SWord &w : words) {
        QString text = w.text;
        text.remove(u' ');
        if (text.startsWith(QLatin1String("IDD<<")))
            return qAbs(text.size() - 30) < qAbs(text.size() - 36);
    }
    return false;
}

// A line of the machine-readable zone: long, with its fillers.
bool hasZoneLine(const SWords &words)
{
    for (const SWord &w : words)
        if (w.text.size() >= 20 && w.text.contains(QStringLiteral("<<")))
            return true;
    return false;
}

// The old card's own words: its title, its captions, or an identity number
// whose check digits hold. Another state's card placed on the card's field
// table by chance has none of them.
bool oldCardWords(const SWords &words)
{
    const LabelledValue page(words);
    int found = 0;
    for (const char *label :
         {"NÜFUS CÜZDANI", "TÜRKİYE CUMHURİYETİ", "SOYADI", "BABA ADI", "ANA ADI", "DOĞUM YERİ",
          "DOĞUM TARİHİ", "KİMLİK NO", "MEDENİ HALİ", "KAN GRUBU", "CİLT NO", "AİLE SIRA NO",
          "MAHALLE", "VERİLİŞ", "VERİLDİĞİ YER", "DİNİ", "İSLAM", "NÜFUS MÜD"})
        found += page.label(QString::fromUtf8(label)) ? 1 : 0;
    if (found >= 2)
        return true;
    for (const SWord &w : page.words())
        if (TcIdentityNumber::settle(w.text).certain &&
            CardValueShapes::identityNumberShape(w.text))
            return true;
    return false;
}

} // namespace

DocumentDecision DocumentDecision::decide(const FieldTables &tables, const SWords &words,
                                          const QString &listing, double minimum)
{
    DocumentDecision d;
    d.wordCount = words.size();
    d.readableWords = countReadableWords(words);
    const bool zoneLine = hasZoneLine(words);
    d.nufus = listing.contains(QStringLiteral("NÜFUS ")) || (!zoneLine && oldCardTitle(words));
    d.backWords = hasBackWords(listing) || (!zoneLine && oldCardBack(words));

    d.pass = FindAnchor(tables.pass(), words).score;
    d.best = d.pass;
    Branch zone = Branch::Passport;
    // A card of another state scores by the standard positions: the German
    // and Belgian tables hold the digits and fillers of their own cards.
    d.ger = std::max(FindAnchor(tables.ger(), words).score, FindAnchor(tables.td2(), words).score);
    const bool germanThreeLines = germanCardOfThreeLines(words);
    if (listing.contains(QStringLiteral("IDD<<")) && !germanThreeLines)
        d.ger += kKeywordBonus;
    if (d.ger > d.best) {
        d.best = d.ger;
        zone = Branch::German;
    }
    d.bel = std::max(FindAnchor(tables.bel(), words).score, FindAnchor(tables.td1(), words).score);
    if (listing.contains(QStringLiteral("IDB<<")) || germanThreeLines)
        d.bel += kKeywordBonus;
    if (d.bel > d.best) {
        d.best = d.bel;
        zone = Branch::Belgian;
    }

    // The new card's front has no zone and none of the old card's fields; a
    // Turkish passport shares its title and labels, but not its lack of a zone.
    // The evidence is only gathered where such a front can be.
    const std::optional<ChipFrontEvidence> chip =
        !d.nufus && !zoneLine ? std::optional(ChipFrontEvidence::of(words)) : std::nullopt;
    d.chipFront = chip && chip->recognised();
    if (d.chipFront) {
        d.branch = Branch::TurkishChipFront;
        // The new front is read by its labels, not by a field table: its
        // score is how much of the card spoke for it, twice the least that
        // recognises it counting as full. The zone tables' score said
        // nothing about this card, and the status called a sound read low.
        d.best = std::min(1.0, chip->points() / (2.0 * ChipFrontEvidence::kEnough));
        return d;
    }
    if (!(d.nufus || d.backWords || minimum >= d.best)) {
        d.branch = zone;
        return d;
    }
    d.front = FindAnchor(tables.front(), words).score;
    if (d.front > d.best)
        d.best = d.front;
    d.back = FindAnchor(tables.back(), words).score;
    if (d.back > d.best)
        d.best = d.back;
    // A back side without the front's title: the front table, which shares
    // the card's frame, adds its agreement to the back's.
    if (d.backWords && !d.nufus)
        d.back += d.front;
    if (d.front > d.back && d.front > minimum)
        d.branch = Branch::TurkishFront;
    else if (d.back <= minimum)
        d.branch = Branch::Unknown;
    else
        d.branch = Branch::TurkishBack;
    // A card that names itself the old card by its title or its back's words
    // is one, however far its print lies from the tables' positions (a desk
    // capture loses words and moves the rest): its labels and what the
    // tables still place read it, and its doubts are marked.
    if (d.branch == Branch::Unknown && !zoneLine && (d.nufus || d.backWords))
        d.branch = d.nufus && (!d.backWords || d.front >= d.back) ? Branch::TurkishFront
                                                                  : Branch::TurkishBack;
    // The tables' positions alone do not make a card Turkish.
    if (d.branch != Branch::Unknown && !d.nufus && !d.backWords && !oldCardWords(words))
        d.branch = Branch::Unknown;
    return d;
}

QString DocumentDecision::typeText(Branch branch)
{
    switch (branch) {
    case Branch::Passport:
        return QStringLiteral("PASAPORT");
    case Branch::German:
        return QStringLiteral("Alman Kimliği");
    case Branch::Belgian:
        return QStringLiteral("Belçika Kimliği");
    case Branch::TurkishFront:
    case Branch::TurkishBack:
        return QStringLiteral("NÜFUS CUZDANI");
    case Branch::TurkishChipFront:
        return TurkishChipFrontReader::typeText();
    case Branch::Unknown:
        break;
    }
    return QStringLiteral("KIMLIK");
}

bool DocumentDecision::isZone(Branch branch)
{
    return branch == Branch::Passport || branch == Branch::German || branch == Branch::Belgian;
}

bool DocumentDecision::foundNoDocument(double minimum) const
{
    // Turkish keywords name a card even when its fields were not placed.
    if (nufus || backWords || chipFront || zoneOfItsOwn)
        return false;
    // A zone read whole stands for its page: the engine may give its lines
    // alone. Otherwise the scores say which layout, not whether a card is there.
    if (isZone(branch) && best >= minimum)
        return false;
    return wordCount == 0 || readableWords < kFewestCardWords;
}

qsizetype DocumentDecision::countReadableWords(const SWords &words)
{
    qsizetype count = 0;
    for (const SWord &w : words) {
        // A word is a merged phrase: its parts count one by one.
        for (const QString &part : w.text.split(u' ', Qt::SkipEmptyParts)) {
            qsizetype alnum = 0;
            for (const QChar c : part)
                alnum += c.isLetterOrNumber() ? 1 : 0;
            if (alnum >= 3)
                ++count;
        }
    }
    return count;
}
