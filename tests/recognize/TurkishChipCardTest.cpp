#include "recognize/DocumentDecision.h"
#include "recognize/FieldTables.h"
#include "core/IdentityForm.h"
#include "recognize/LabelledValue.h"
#include "ManualClock.h"
#include "recognize/MrzParser.h"
#include "TestWords.h"
#include "recognize/TurkishCardNames.h"
#include "recognize/TurkishChipFrontReader.h"
#include "recognize/ZoneReader.h"

#include <gtest/gtest.h>

namespace {

QString u8(const char *s)
{
    return QString::fromUtf8(s);
}

SWord zoneWord(const QString &text, int top)
{
    return SWord{text, 60, top, 60 + 12 * int(text.size()), top + 16};
}

// The front of a made-up holder's card, each value under its label.
SWords chipFront(const QString &surname, const QString &given)
{
    return {wordAt(u8("TÜRKİYE CUMHURİYETİ KİMLİK KARTI"), 300, 20, 150),
            wordAt(u8("T.C. KİMLİK NO / TR IDENTITY NO"), 160, 60, 90),
            wordAt(QStringLiteral("10000000146"), 130, 80, 50),
            wordAt(u8("SOYADI / SURNAME"), 320, 100, 60),
            wordAt(surname, 300, 120, 40),
            wordAt(u8("ADI / GIVEN NAME(S)"), 325, 140, 65),
            wordAt(given, 300, 160, 40),
            wordAt(u8("DOĞUM TARİHİ / DATE OF BIRTH"), 340, 180, 80),
            wordAt(QStringLiteral("23.05.1990"), 300, 200, 40),
            wordAt(u8("CİNSİYETİ / GENDER"), 520, 180, 55),
            wordAt(QStringLiteral("E/M"), 485, 200, 20),
            wordAt(u8("SERİ NO / DOCUMENT NO"), 320, 220, 60),
            wordAt(QStringLiteral("A12B34567"), 300, 240, 40),
            wordAt(u8("SON GEÇERLİLİK / VALID UNTIL"), 520, 220, 75),
            wordAt(QStringLiteral("01.01.2032"), 485, 240, 40)};
}

// The same front with its document number read as `number`.
SWords frontNumberedAs(const QString &number)
{
    SWords words = chipFront(u8("ÖZTÜRK"), u8("ŞÜKRÜ CAN"));
    for (SWord &w : words)
        if (w.text == QLatin1String("A12B34567"))
            w.text = number;
    return words;
}

SWords chipBack(const QString &mother, const QString &father)
{
    return {wordAt(u8("ANNE ADI / MOTHER'S NAME"), 120, 40, 70),
            wordAt(mother, 90, 60, 40),
            wordAt(u8("BABA ADI / FATHER'S NAME"), 380, 40, 70),
            wordAt(father, 350, 60, 40),
            zoneWord(QStringLiteral("I<TURA12B34567510000000146<<<<"), 700),
            zoneWord(QStringLiteral("9005237M3201015TUR<<<<<<<<<<<0"), 722),
            zoneWord(QStringLiteral("OZTURK<<SUKRU<CAN<<<<<<<<<<<<<"), 744)};
}

struct Card {
    IdentityForm form;
    ManualClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 0))};
    FieldTables tables;
    MrzParser parser{form, QStringLiteral("."), clock};
    int clears = 0;

    // The driver's rule: a side that does not join the card in the form
    // starts a new guest.
    void clear()
    {
        ++clears;
        form.clear();
    }
    void readFront(const SWords &words)
    {
        TurkishChipFrontReader reader(form, QStringLiteral("."));
        if (!reader.joinsFormsCard(words))
            clear();
        reader.read(words);
        form.setText(QStringLiteral("EDIT_BELGETIPI"), TurkishChipFrontReader::typeText());
    }
    ZoneOutcome readBack(const SWords &words)
    {
        ZoneReader reader(form, tables, parser);
        if (!reader.joinsFormsCard(MrzKind::Belgian, words))
            clear();
        const ZoneOutcome o = reader.read(MrzKind::Belgian, words);
        form.setText(QStringLiteral("EDIT_BELGETIPI"), ZoneKind::typeText(o.kind.kind));
        return o;
    }
    QString text(const char *box) const { return form.text(QString::fromLatin1(box)); }
};

} // namespace

TEST(LabelledValue, TheValueUnderBesideOrAfterItsLabel)
{
    const SWords words = {wordAt(u8("SOYADI / SURNAME"), 100, 100, 60),
                          wordAt(u8("ÖZTÜRK"), 80, 120),
                          wordAt(u8("ADI / GIVEN NAME(S)"), 300, 100, 60),
                          wordAt(u8("ŞÜKRÜ"), 280, 120),
                          wordAt(u8("T.C. KİMLİK NO 10000000146"), 100, 300, 90),
                          wordAt(u8("UYRUĞU"), 100, 400, 30),
                          wordAt(QStringLiteral("TUR"), 200, 400)};
    EXPECT_EQ(LabelledValue(words).find(u8("SOYADI")), u8("ÖZTÜRK"));
    // The page reading may add or drop the marks of the labels.
    EXPECT_EQ(LabelledValue(words).find(u8("SOYADİ / SURNAME")), u8("ÖZTÜRK"));
    // "ADI" is not the end of "SOYADI", and a label is never a value.
    EXPECT_EQ(LabelledValue(words).find(u8("ADI /")), u8("ŞÜKRÜ"));
    EXPECT_EQ(LabelledValue(words).find(u8("T.C. KİMLİK NO")), QStringLiteral("10000000146"));
    EXPECT_EQ(LabelledValue(words).find(u8("UYRUĞU")), QStringLiteral("TUR"));
    EXPECT_EQ(LabelledValue(words).find(u8("DOĞUM TARİHİ")), QString());
}

// Words as the engine gave them for a rendered card: labels cut into pieces
// that come out of left-to-right order, and a two-word value whose second
// word's marks reach higher than its first.
TEST(LabelledValue, LabelsInPiecesAndValuesOfTwoWords)
{
    const SWords words = {{u8("SERİ"), 200, 240, 219, 248},
                          {u8("GEÇERLİLİK /"), 442, 234, 500, 254},
                          {QStringLiteral("J48T54777"), 200, 255, 280, 269},
                          {QStringLiteral("NO / DOCUMENT NO"), 224, 238, 314, 253},
                          {QStringLiteral("SON"), 420, 240, 438, 248},
                          {QStringLiteral("VALID NTIL"), 503, 240, 559, 248},
                          {QStringLiteral("02.04.2027"), 420, 256, 504, 268},
                          {u8("GÜL"), 100, 66, 131, 81},
                          {QStringLiteral("/ MOTHER'S NAME"), 104, 53, 185, 60},
                          {QStringLiteral("ANNE ADI"), 58, 53, 100, 60},
                          {u8("AYŞE"), 57, 69, 94, 84}};
    EXPECT_EQ(LabelledValue(words).find(u8("SERİ NO")), QStringLiteral("J48T54777"));
    EXPECT_EQ(LabelledValue(words).find(u8("SON GEÇERLİLİK")), QStringLiteral("02.04.2027"));
    EXPECT_EQ(LabelledValue(words).find(u8("ANNE ADI")), u8("AYŞE GÜL"));
    // Punctuation the page reading takes for other punctuation.
    for (const char *read :
         {"T.C. KİMLİK'NO / TR İDENTİTY NO", "T.C, KİMLİK NO / TR IDENTITY NO"}) {
        const SWords ticked = {{u8(read), 200, 68, 348, 76},
                               {QStringLiteral("28911650282"), 200, 84, 303, 96}};
        EXPECT_EQ(LabelledValue(ticked).find(u8("T.C. KİMLİK NO")), QStringLiteral("28911650282"))
            << read;
    }
}

TEST(TurkishChipCard, TheFrontIsRecognisedByItsTitlesAndReadByItsLabels)
{
    const SWords front = chipFront(u8("ÖZTÜRK"), u8("ŞÜKRÜ CAN"));
    EXPECT_TRUE(TurkishChipFrontReader::recognises(front));
    // The old card's title names the old card, whatever else agrees.
    SWords old = front;
    old.front().text = u8("T.C. NÜFUS CÜZDANI");
    EXPECT_FALSE(TurkishChipFrontReader::recognises(old));
    // As a worn print reads: a tick in the label, the title's marks lost.
    SWords worn = front;
    worn[0].text = QStringLiteral("TURKIYE CUMHURIYETI KIMLIK KARTI");
    worn[1].text = u8("T.C. KİMLİK'NO / TR İDENTİTY NO");
    EXPECT_TRUE(TurkishChipFrontReader::recognises(worn));
    const FieldTables tables;
    const DocumentDecision d = DocumentDecision::decide(tables, front, QString(), 0.65);
    EXPECT_EQ(d.branch, DocumentDecision::Branch::TurkishChipFront);
    EXPECT_FALSE(d.foundNoDocument(0.65));
    EXPECT_EQ(DocumentDecision::typeText(d.branch), u8("T.C. Kimlik Kartı"));

    Card card;
    card.readFront(chipFront(u8("ÖZTÜRK"), u8("ŞÜKRÜ CAN")));
    EXPECT_EQ(card.clears, 1);
    EXPECT_EQ(card.text("EDIT_TCNO"), QStringLiteral("10000000146"));
    EXPECT_EQ(card.text("EDIT_SOYADI"), u8("ÖZTÜRK"));
    EXPECT_EQ(card.text("EDIT_ADI"), u8("ŞÜKRÜ CAN"));
    EXPECT_EQ(card.text("EDIT_DOGUMTARIHI"), QStringLiteral("23.05.1990"));
    EXPECT_EQ(card.text("EDIT_PASS_CINSIYET"), QStringLiteral("M"));
    EXPECT_EQ(card.text("EDIT_PASS_NO"), QStringLiteral("A12B34567"));
    EXPECT_EQ(card.text("EDIT_PASS_EXPIRE"), QStringLiteral("01.01.2032"));
    EXPECT_EQ(card.text("EDIT_PASS_UYRUK"), QStringLiteral("TUR"));
    EXPECT_FALSE(card.form.anyDoubtful());
}

// Front and back in either order make one record; the front's names win
// when the zone spells them so, and a disagreement is marked.
TEST(TurkishChipCard, FrontAndBackMeetInOneRecord)
{
    struct Case {
        const char *name;
        bool backFirst;
        const char *frontSurname;
        const char *frontGiven;
        bool namesDoubtful;
    };
    const Case cases[] = {
        {"front, then back, names agree", false, "ÖZTÜRK", "ŞÜKRÜ CAN", false},
        {"back, then front, names agree", true, "ÖZTÜRK", "ŞÜKRÜ CAN", false},
        {"front, then back, surname differs", false, "ÖZTÜRKMEN", "ŞÜKRÜ CAN", true},
        {"back, then front, surname differs", true, "ÖZTÜRKMEN", "ŞÜKRÜ CAN", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Card card;
        const SWords front = chipFront(u8(c.frontSurname), u8(c.frontGiven));
        const SWords back = chipBack(u8("GÜLSÜM"), u8("HÜSEYİN"));
        if (c.backFirst) {
            EXPECT_FALSE(card.readBack(back).joinedFront);
            card.readFront(front);
        } else {
            card.readFront(front);
            EXPECT_TRUE(card.readBack(back).joinedFront);
        }
        EXPECT_EQ(card.clears, 1); // the second side joins the first
        EXPECT_EQ(card.text("EDIT_TCNO"), QStringLiteral("10000000146"));
        EXPECT_EQ(card.text("EDIT_SOYADI"), u8(c.frontSurname));
        EXPECT_EQ(card.text("EDIT_ADI"), u8("ŞÜKRÜ CAN"));
        EXPECT_EQ(card.text("EDIT_ANAADI"), u8("GÜLSÜM"));
        EXPECT_EQ(card.text("EDIT_BABAADI"), u8("HÜSEYİN"));
        EXPECT_EQ(card.text("EDIT_PASS_NO"), QStringLiteral("A12B34567"));
        EXPECT_EQ(card.form.doubtful(QStringLiteral("EDIT_SOYADI")), c.namesDoubtful);
        EXPECT_FALSE(card.form.doubtful(QStringLiteral("EDIT_ADI")));
    }
}

// A front whose document number is misread ("B" as "8"): alone, the number
// is marked; after the back, the zone's number, which its check digit
// confirms, stays.
TEST(TurkishChipCard, AMisreadFrontNumberIsMarkedOrLeftToTheZone)
{
    const SWords front = frontNumberedAs(QStringLiteral("A12834567"));

    Card alone;
    alone.readFront(front);
    EXPECT_EQ(alone.text("EDIT_PASS_NO"), QStringLiteral("A12834567"));
    EXPECT_TRUE(alone.form.doubtful(QStringLiteral("EDIT_PASS_NO")));

    // A look-alike in a digit's place is settled, and the number stays marked.
    const SWords settled = frontNumberedAs(QStringLiteral("A1ZB34567"));
    Card repaired;
    repaired.readFront(settled);
    EXPECT_EQ(repaired.text("EDIT_PASS_NO"), QStringLiteral("A12B34567"));
    EXPECT_TRUE(repaired.form.doubtful(QStringLiteral("EDIT_PASS_NO")));
    // The front has no check digit: the marks say which rule doubted.
    EXPECT_TRUE(repaired.form.doubtReason(QStringLiteral("EDIT_PASS_NO"))
                    .startsWith(u8("Benzer harf ve rakamlar düzeltildi")));
    EXPECT_TRUE(alone.form.doubtReason(QStringLiteral("EDIT_PASS_NO"))
                    .startsWith(u8("Seri no biçimi tutmuyor")));

    // A right number read with a blank in it is no doubt at all.
    Card spaced;
    spaced.readFront(frontNumberedAs(QStringLiteral("A12B 34567")));
    EXPECT_EQ(spaced.text("EDIT_PASS_NO"), QStringLiteral("A12B34567"));
    EXPECT_FALSE(spaced.form.doubtful(QStringLiteral("EDIT_PASS_NO")));

    Card joined;
    joined.readBack(chipBack(u8("GÜLSÜM"), u8("HÜSEYİN")));
    joined.readFront(front);
    EXPECT_EQ(joined.text("EDIT_PASS_NO"), QStringLiteral("A12B34567"));
    EXPECT_FALSE(joined.form.doubtful(QStringLiteral("EDIT_PASS_NO")));
}

TEST(TurkishChipCard, AnotherCardsBackStartsANewRecord)
{
    Card card;
    card.readFront(chipFront(u8("ÖZTÜRK"), u8("ŞÜKRÜ CAN")));
    card.form.setText(QStringLiteral("EDIT_TCNO"), QStringLiteral("12345678950"));
    EXPECT_FALSE(card.readBack(chipBack(u8("GÜLSÜM"), u8("HÜSEYİN"))).joinedFront);
    EXPECT_EQ(card.clears, 2);
    EXPECT_EQ(card.text("EDIT_SOYADI"), QStringLiteral("OZTURK"));
    EXPECT_EQ(card.text("EDIT_TCNO"), QStringLiteral("10000000146"));
}

TEST(TurkishCardNames, TransliteratesAsTheZoneWrites)
{
    EXPECT_EQ(TurkishCardNames::transliterate(u8("ÇAĞLAR İŞÖZÜ")), QStringLiteral("CAGLAR ISOZU"));
}

// The back as a worn print reads: the zone's printed "2"s read as "Z" in
// places only digits take, the parents' labels in mixed case with their
// marks lost, the father's name a speck.
TEST(TurkishChipCard, TheBacksZoneAndParentsAsAWornPrintReadsThem)
{
    SWords back = chipBack(u8("GÜLSÜM"), u8("ç"));
    back[0].text = QStringLiteral("Anne Adi / Mother's Name");
    back[2].text = QStringLiteral("Baba Adı / Fathers Name");
    back[5].text = QStringLiteral("9005Z37M3Z01015TUR<<<<<<<<<<<0");
    Card card;
    const ZoneOutcome o = card.readBack(back);
    EXPECT_EQ(card.text("EDIT_DOGUMTARIHI"), QStringLiteral("23.05.1990"));
    EXPECT_EQ(card.text("EDIT_PASS_EXPIRE"), QStringLiteral("01.01.2032"));
    EXPECT_TRUE(o.verdict.valid());
    EXPECT_EQ(card.text("EDIT_ANAADI"), u8("GÜLSÜM"));
    EXPECT_FALSE(card.form.doubtful(QStringLiteral("EDIT_ANAADI")));
    EXPECT_TRUE(card.form.doubtful(QStringLiteral("EDIT_BABAADI")));
}

// A desk capture loses the back's small labels: the parents' names are
// known by their places, the mother's left of the father's on the top row
// above the zone, the issuing office below hers. A lone name on that row
// tells no one's name and is left to the clerk.
TEST(TurkishChipCard, TheBacksParentsByTheirPlacesWhereTheLabelsWereLost)
{
    SWords back = chipBack(u8("DİLEK"), QStringLiteral("HASAN"));
    back.removeAt(2);
    back.removeAt(0);
    back.insert(2, wordAt(u8("ÇANKAYA"), 95, 110, 35));
    Card card;
    EXPECT_TRUE(card.readBack(back).verdict.valid());
    EXPECT_EQ(card.text("EDIT_ANAADI"), u8("DİLEK"));
    EXPECT_EQ(card.text("EDIT_BABAADI"), QStringLiteral("HASAN"));
    // Known by place alone, they are marked for the clerk to compare.
    EXPECT_TRUE(card.form.doubtful(QStringLiteral("EDIT_ANAADI")));

    SWords lone = back;
    lone.removeAt(1);
    Card other;
    other.readBack(lone);
    EXPECT_EQ(other.text("EDIT_ANAADI"), QString());
    EXPECT_EQ(other.text("EDIT_BABAADI"), QString());

    // The three in one column: mother, father, office.
    SWords column = back;
    column[1] = wordAt(QStringLiteral("HASAN"), 85, 85, 30);
    Card stacked;
    stacked.readBack(column);
    EXPECT_EQ(stacked.text("EDIT_ANAADI"), u8("DİLEK"));
    EXPECT_EQ(stacked.text("EDIT_BABAADI"), QStringLiteral("HASAN"));
}

// The parents' names as the page reading gives them: a label lost but for
// a letter (the other label, a letter or two from it, must not lend its
// name to both), marks lost on a frequent name, a name cut short.
TEST(TurkishChipCard, TheBacksParentsAsReadAreTakenOrMarked)
{
    struct Case {
        const char *motherLabel, *mother, *father, *wantMother, *wantFather;
        bool motherMarked, fatherMarked;
    };
    const Case cases[] = {
        {"ANNE ADI / MOTHER'S NAME", "GÜLSÜM", "HÜSEYİN", "GÜLSÜM", "HÜSEYİN", false, false},
        {"A", "BERNA", "MEHMET ALİ", "BERNA", "MEHMET ALİ", true, true},
        {"ANNE ADI / MOTHER'S NAME", "NURSEL", "ÇAĞR", "NURSEL", "ÇAĞR", false, true},
        {"ANNE ADI / MOTHER'S NAME", "GULSUM", "ŞUKRU", "GÜLSÜM", "ŞÜKRÜ", false, false},
        {"ANNE ADI / MOTHER'S NAME", "—", "- HASAN", "—", "HASAN", true, false},
    };
    for (const Case &c : cases) {
        SWords back = chipBack(u8(c.mother), u8(c.father));
        back[0].text = u8(c.motherLabel);
        Card card;
        card.readBack(back);
        EXPECT_EQ(card.text("EDIT_ANAADI"), u8(c.wantMother)) << c.mother;
        EXPECT_EQ(card.text("EDIT_BABAADI"), u8(c.wantFather)) << c.father;
        EXPECT_EQ(card.form.doubtful(QStringLiteral("EDIT_ANAADI")), c.motherMarked) << c.mother;
        EXPECT_EQ(card.form.doubtful(QStringLiteral("EDIT_BABAADI")), c.fatherMarked) << c.father;
    }
}

// The zone's last line read as noise, without its "<<": the engine doubts
// its letters, so its surname is in doubt, and so is the given name the
// same line gave.
TEST(TurkishChipCard, AGivenNameFromANoisyNameLineIsMarked)
{
    SWords back = chipBack(u8("GÜLSÜM"), u8("HÜSEYİN"));
    back[6].text = QStringLiteral("BWWLLKFS<MURAT<CEZJJJJJJJJJJJJ");
    Card card;
    ZoneReader reader(card.form, card.tables, card.parser);
    reader.setZoneDoubts({QString(), QString(), QStringLiteral("N").leftJustified(30)});
    reader.read(MrzKind::Belgian, back);
    ASSERT_TRUE(card.form.doubtful(QStringLiteral("EDIT_SOYADI")));
    ASSERT_FALSE(card.text("EDIT_ADI").isEmpty());
    EXPECT_TRUE(card.form.doubtful(QStringLiteral("EDIT_ADI")));
}
