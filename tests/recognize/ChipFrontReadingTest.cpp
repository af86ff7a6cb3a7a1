#include "CardWords.h"
#include "recognize/ChipFrontColumn.h"
#include "recognize/ChipFrontEvidence.h"
#include "recognize/DocumentDecision.h"
#include "recognize/FieldTables.h"
#include "core/IdentityForm.h"
#include "recognize/LabelledValue.h"
#include "recognize/LooseLabel.h"
#include "recognize/TcIdentityNumber.h"
#include "recognize/TurkishChipFrontReader.h"
#include "ocr/WordExtraction.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Branch = DocumentDecision::Branch;

QString u8(const char *s)
{
    return QString::fromUtf8(s);
}

struct Spelling {
    const char *read;
    const char *label;
    bool found;
};

// Labels as a page reading gives the card's small print.
const Spelling kSpellings[] = {
    {"Soyadı / Surname", "SOYADI", true},
    {"SOYADİ / SURNAME", "SOYADI", true},
    {"soyadi/surname", "SURNAME", true},
    {"Soyad1 / Sumame", "SOYADI", true},
    {"Doğum Tarihi / Date Of Birth", "DOĞUM TARİHİ", true},
    {"Dogum Tanhi / Date 0f Birth", "DOĞUM TARİHİ", true},
    {"DOGUM TARIHl / DATE OF BIRTH", "DATE OF BIRTH", true},
    {"T.C. Kimlik No / TR Identity No", "T.C. KİMLİK NO", true},
    {"TC KIMLIKNO / TR IDENTITYNO", "T.C. KİMLİK NO", true},
    {"T.C, KİMLİK'NO", "T.C. KİMLİK NO", true},
    {"Son Geçerlilik / Valid Until", "SON GEÇERLİLİK", true},
    {"SON GECERLILIK / VALID NTIL", "VALID UNTIL", true},
    {"Seri No / Document No", "SERİ NO", true},
    {"Adı / Given Name(s)", "ADI /", true},
    {"ADI/GIVEN NAMES", "GIVEN NAME", true},
    {"Cinsiyeti / Gender", "CİNSİYETİ", true},
    {"Uyruğu / Nationality", "UYRUĞU", true},
    {"TURKİYE CUMMHURİYETİ KİMLİK KARTI", "KİMLİK KARTI", true},
    // Short words must be as printed; other labels are not near enough.
    {"Soyadı / Surname", "ADI /", false},
    {"ALİ", "ADI", false},
    {"Place of Birth", "DATE OF BIRTH", false},
    {"Baba Adı / Father's Name", "SOYADI", false},
    {"KEMALETTİN", "VALID UNTIL", false},
};

class LabelSpelling : public ::testing::TestWithParam<Spelling>
{
};

// The Turkish identity number 10000000146 as the page reading may give it.
struct NumberCase {
    const char *read;
    const char *number;
    bool certain;
};

const NumberCase kNumbers[] = {
    {"10000000146", "10000000146", true},
    {"1OOOOOOO146", "10000000146", true},
    {"lDDOO000l46", "10000000146", true},
    {"1000 0000 146", "10000000146", true},
    // "S" stands for 5 or 8: the check digits choose.
    {"3S612548962", "38612548962", true},
    {"3B6125489G2", "38612548962", true},
    // A digit taken for another digit: the check digits find it, the clerk checks.
    {"38512548962", "38612548962", false},
    // Three ways to hold, or none: the reading stays, marked.
    {"38612543962", "38612543962", false},
    {"12345678902", "12345678902", false},
    {"1234567890", "1234567890", false},
};

class IdentityNumberLookAlikes : public ::testing::TestWithParam<NumberCase>
{
};

SWords labelledFront(bool mixedCase, int dx, int dy)
{
    auto at = [&](const char *mixed, const char *capitals, int cx, int cy, int half) {
        return wordAt(u8(mixedCase ? mixed : capitals), cx + dx, cy + dy, half, 3);
    };
    auto value = [&](const char *text, int cx, int cy, int half = 30) {
        return wordAt(u8(text), cx + dx, cy + dy, half, 6);
    };
    return {
        wordAt(u8("TÜRKİYE CUMHURİYETİ KİMLİK KARTI"), 300 + dx, 20 + dy, 150),
        at("T.C. Kimlik No / TR Identity No", "T.C. KİMLİK NO / TR IDENTITY NO", 110, 62, 60),
        value("38612548962", 110, 80, 50),
        at("Soyadı / Surname", "SOYADI / SURNAME", 270, 98, 40),
        value("GÜNDOĞDU", 260, 114),
        at("Adı / Given Name(s)", "ADI / GIVEN NAME(S)", 275, 134, 45),
        value("İSMAİL", 255, 150),
        at("Doğum Tarihi / Date of Birth", "DOĞUM TARİHİ / DATE OF BIRTH", 290, 170, 60),
        value("07.11.1982", 260, 186),
        at("Cinsiyeti / Gender", "CİNSİYETİ / GENDER", 460, 170, 40),
        value("K/F", 440, 186, 12),
        at("Seri No / Document No", "SERİ NO / DOCUMENT NO", 280, 206, 50),
        value("Y06H85668", 260, 222),
        at("Uyruğu / Nationality", "UYRUĞU / NATIONALITY", 470, 206, 45),
        value("T.C./TUR", 445, 222, 20),
        at("Son Geçerlilik / Valid Until", "SON GEÇERLİLİK / VALID UNTIL", 290, 242, 60),
        value("12.03.2031", 260, 258),
    };
}

// What the page reading gave for a card photographed at a desk: the title
// and the values, the small labels lost or in remains.
SWords photographedFront()
{
    return {
        wordAt(u8("TÜRKİYE CUMHURİYETİ KİMLİK KARTI"), 300, 20, 150),
        wordAt(QStringLiteral("REPUBUC OF TURKEY IDENTITY CARD"), 300, 38, 120, 5),
        wordAt(QStringLiteral("12345678902"), 100, 80, 48, 6),
        wordAt(QStringLiteral("w Ari"), 250, 98, 14, 2),
        wordAt(QStringLiteral("ACAR"), 256, 112, 20, 6),
        wordAt(QStringLiteral("HAKAN"), 260, 150, 24, 6),
        wordAt(QStringLiteral("22.05.1975"), 276, 186, 40, 6),
        wordAt(QStringLiteral("E/M"), 450, 186, 14, 6),
        wordAt(QStringLiteral("7505297F"), 272, 222, 36, 6),
        wordAt(QStringLiteral("TC/TUR"), 456, 222, 24, 6),
        wordAt(QStringLiteral("2O.07.2017"), 276, 258, 40, 6),
    };
}

struct Read {
    IdentityForm form;
    explicit Read(const SWords &words)
    {
        TurkishChipFrontReader(form, QStringLiteral(".")).read(words);
    }
    QString text(const char *box) const { return form.text(QString::fromLatin1(box)); }
    bool marked(const char *box) const { return form.doubtful(QString::fromLatin1(box)); }
};

DocumentDecision decision(const SWords &words)
{
    const FieldTables tables;
    return DocumentDecision::decide(tables, words, WordListing(words), 0.65);
}

Branch decide(const SWords &words)
{
    return decision(words).branch;
}

} // namespace

TEST_P(LabelSpelling, IsFoundLooselyButNotInOtherWords)
{
    const Spelling s = GetParam();
    const qsizetype at =
        LooseLabel::find(LooseLabel::folded(u8(s.read)), LooseLabel::folded(u8(s.label)));
    EXPECT_EQ(at >= 0, s.found) << s.read << " / " << s.label;
}

INSTANTIATE_TEST_SUITE_P(ChipFront, LabelSpelling, ::testing::ValuesIn(kSpellings));

TEST_P(IdentityNumberLookAlikes, TheCheckDigitsChoose)
{
    const NumberCase c = GetParam();
    const TcIdentityNumber::Settled s = TcIdentityNumber::settle(QString::fromLatin1(c.read));
    EXPECT_EQ(s.number, QString::fromLatin1(c.number)) << c.read;
    EXPECT_EQ(s.certain, c.certain) << c.read;
}

INSTANTIATE_TEST_SUITE_P(ChipFront, IdentityNumberLookAlikes, ::testing::ValuesIn(kNumbers));

// Labels in capitals or mixed case, the whole drawing moved: recognised by
// the labels' arrangement, every value under its own label.
TEST(ChipFrontReading, LabelsInEitherCaseWhereverTheCardLies)
{
    for (const bool mixed : {false, true})
        for (const auto &[dx, dy] : {std::pair{0, 0}, {37, -12}, {-20, 45}}) {
            SCOPED_TRACE(testing::Message() << "mixed " << mixed << " at " << dx << "," << dy);
            const SWords words = labelledFront(mixed, dx, dy);
            EXPECT_EQ(decide(words), Branch::TurkishChipFront);
            // A whole card is no low-scoring read for the status line.
            EXPECT_GE(decision(words).best, 0.65);
            // Without its title, the labels alone still name the card.
            EXPECT_EQ(decide(words.mid(1)), Branch::TurkishChipFront);
            const Read r(words);
            EXPECT_EQ(r.text("EDIT_TCNO"), QStringLiteral("38612548962"));
            EXPECT_EQ(r.text("EDIT_SOYADI"), u8("GÜNDOĞDU"));
            EXPECT_EQ(r.text("EDIT_ADI"), u8("İSMAİL"));
            EXPECT_EQ(r.text("EDIT_DOGUMTARIHI"), QStringLiteral("07.11.1982"));
            EXPECT_EQ(r.text("EDIT_PASS_CINSIYET"), QStringLiteral("F"));
            EXPECT_EQ(r.text("EDIT_PASS_NO"), QStringLiteral("Y06H85668"));
            EXPECT_EQ(r.text("EDIT_PASS_EXPIRE"), QStringLiteral("12.03.2031"));
            EXPECT_FALSE(r.form.anyDoubtful());
        }
}

// A label nearest above another label's value is still never a value.
TEST(ChipFrontReading, ALabelIsNeverAValue)
{
    SWords words = labelledFront(true, 0, 0);
    // The surname lost: under its label stands the given name's label.
    words.removeIf([](const SWord &w) { return w.text == QString::fromUtf8("GÜNDOĞDU"); });
    const Read r(words);
    EXPECT_NE(LooseLabel::folded(r.text("EDIT_SOYADI")).left(3), QStringLiteral("ADI"));
    EXPECT_FALSE(r.text("EDIT_SOYADI").contains(u'/'));
    EXPECT_EQ(r.text("EDIT_ADI"), u8("İSMAİL"));
}

// The labels lost, the values read by their shapes and their column; what
// does not hold its shape or check digits is marked.
TEST(ChipFrontReading, ValuesByShapeAndColumnWhenTheLabelsAreLost)
{
    const SWords words = photographedFront();
    const ChipFrontEvidence e = ChipFrontEvidence::of(words);
    EXPECT_TRUE(e.turkishTitle);
    EXPECT_TRUE(e.englishTitle);
    EXPECT_EQ(decide(words), Branch::TurkishChipFront);
    const Read r(words);
    EXPECT_EQ(r.text("EDIT_TCNO"), QStringLiteral("12345678902"));
    EXPECT_TRUE(r.marked("EDIT_TCNO")); // its check digits do not hold
    EXPECT_EQ(r.text("EDIT_SOYADI"), QStringLiteral("ACAR"));
    EXPECT_EQ(r.text("EDIT_ADI"), QStringLiteral("HAKAN"));
    EXPECT_EQ(r.text("EDIT_DOGUMTARIHI"), QStringLiteral("22.05.1975"));
    EXPECT_EQ(r.text("EDIT_PASS_CINSIYET"), QStringLiteral("M"));
    EXPECT_EQ(r.text("EDIT_PASS_NO"), QStringLiteral("7505297F"));
    EXPECT_TRUE(r.marked("EDIT_PASS_NO"));
    EXPECT_EQ(r.text("EDIT_PASS_EXPIRE"), QStringLiteral("20.07.2017"));
    // No label confirmed them and the front has no check digit: the values
    // taken by their place alone are the clerk's to compare.
    for (const char *box : {"EDIT_PASS_EXPIRE", "EDIT_DOGUMTARIHI", "EDIT_ADI"})
        EXPECT_TRUE(r.marked(box)) << box;
    EXPECT_EQ(r.text("EDIT_PASS_UYRUK"), QStringLiteral("TUR"));
}

// A handheld photograph: the titles read as noise and every label lost.
// The nationality only this card prints ("T.C./TUR", its marks misread)
// with the values' shapes still names the front; a card with the same
// shapes and another nationality stays unknown.
TEST(ChipFrontReading, ValuesAndTheirNationalityNameTheFrontWhenTitlesAreLost)
{
    SWords words = photographedFront();
    words[0].text = QStringLiteral("Tomar Cumnrre Koman Kam");
    words.removeAt(1);
    for (SWord &w : words) {
        if (w.text == QLatin1String("TC/TUR"))
            w.text = QStringLiteral("T.CJTUR");
        if (w.text == QLatin1String("7505297F"))
            w.text = QStringLiteral("P97J)32233");
    }
    const ChipFrontEvidence e = ChipFrontEvidence::of(words);
    EXPECT_FALSE(e.turkishTitle || e.cardTitle || e.englishTitle);
    EXPECT_TRUE(e.nationality);
    EXPECT_EQ(decide(words), Branch::TurkishChipFront);
    EXPECT_EQ(Read(words).text("EDIT_ADI"), QStringLiteral("HAKAN"));

    // Another state's card: neither its title nor its nationality are these.
    words[0].text = QStringLiteral("Tomar Cumnrre");
    for (SWord &w : words)
        if (w.text == QLatin1String("T.CJTUR"))
            w.text = QStringLiteral("D");
    EXPECT_FALSE(ChipFrontEvidence::of(words).recognised());
    EXPECT_NE(decide(words), Branch::TurkishChipFront);
}

struct MergedValues {
    const char *name;
    std::vector<const char *> words; // down the card, titles and labels lost
    int valueShapes;
    bool recognised;
};

// The engine merges what stands on one line into one phrase: the identity
// number with the surname beside it, two dates of one row. The values'
// shapes count inside such a phrase; without the card's nationality they
// still name no card.
const MergedValues kMergedValues[] = {
    {"numberWithSurname",
     {"46786728974 İNCE", "08.07.2004", "11.04.2032.", "P97J32233", "T.CJTUR"},
     3,
     true},
    // An identity number whose check digits hold speaks for the card too.
    {"datesOfOneRow", {"46786728974", "ÇİĞDEM 08.07.2004 11.04.2032", "T.C./TUR"}, 2, true},
    {"datesOfOneRowNumberUnchecked",
     {"46786728975", "ÇİĞDEM 08.07.2004 11.04.2032", "T.C./TUR"},
     2,
     false},
    {"dateReadWithABlank", {"08. 07.2004", "11.04.2032", "P97J32233", "T.C./TUR"}, 2, false},
    {"sexBesideTheDate", {"08.07.2004 K/F", "11.04.2032", "P97J32233 T.C./TUR"}, 3, true},
    {"otherNationality",
     {"46786728974 İNCE", "08.07.2004", "11.04.2032", "P97J32233", "UTO"},
     3,
     false},
    {"numberInAnotherWord", {"ID4678672897412", "08.07.2004", "T.C./TUR"}, 0, false},
};

class MergedValuesTest : public ::testing::TestWithParam<MergedValues>
{
};

TEST_P(MergedValuesTest, ShapesCountInsideAPhrase)
{
    SWords words;
    int y = 40;
    for (const char *text : GetParam().words)
        words.append(wordAt(u8(text), 220, y += 40, 60));
    const ChipFrontEvidence e = ChipFrontEvidence::of(words);
    EXPECT_EQ(e.valueShapes, GetParam().valueShapes);
    EXPECT_EQ(e.recognised(), GetParam().recognised);
    EXPECT_EQ(decide(words) == Branch::TurkishChipFront, GetParam().recognised);
}
INSTANTIATE_TEST_SUITE_P(ChipFront, MergedValuesTest, ::testing::ValuesIn(kMergedValues),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ChipFrontReading, DatesMustBeDates)
{
    SWords words = labelledFront(false, 0, 0);
    for (SWord &w : words)
        if (w.text == QLatin1String("12.03.2031"))
            w.text = QStringLiteral("12.93.2031");
    const Read r(words);
    EXPECT_EQ(r.text("EDIT_PASS_EXPIRE"), QStringLiteral("12.93.2031"));
    EXPECT_TRUE(r.marked("EDIT_PASS_EXPIRE"));
    EXPECT_EQ(r.text("EDIT_DOGUMTARIHI"), QStringLiteral("07.11.1982"));
}

// Captions and their pieces, as the page reading gives them alone, are
// never values; values are.
TEST(ChipFrontReading, CaptionsAndTheirPiecesAreLabels)
{
    for (const char *text : {"SOYADI / SURNAME", "ANAADI", "BABA ADI.", "Mahalle/Köy", "Kan",
                             "HALİ", "LÇE", "“ANA ADI", "DOĞUM YERİ"})
        EXPECT_TRUE(LabelledValue::isLabel(SWord{u8(text), 0, 0, 10, 10})) << text;
    for (const char *text :
         {"ADİL", "ANKARA", "E/M", "T.C./TUR", "KANAT", "ÇANKAYA", "0 Rh+", "ALİ", "ALI"})
        EXPECT_FALSE(LabelledValue::isLabel(SWord{u8(text), 0, 0, 10, 10})) << text;
}

// Recognising more must not make other documents Turkish cards.
TEST(ChipFrontReading, OtherCardsStayWhatTheyAre)
{
    // Another state's card without a zone, labelled in English.
    const SWords foreign = {
        wordAt(QStringLiteral("REPUBLIC OF UTOPIA IDENTITY CARD"), 300, 20, 150),
        wordAt(QStringLiteral("Surname"), 250, 98, 30, 3),
        wordAt(QStringLiteral("MUSTERMANN"), 260, 114, 40),
        wordAt(QStringLiteral("Given names"), 250, 134, 30, 3),
        wordAt(QStringLiteral("ERIKA"), 255, 150),
        wordAt(QStringLiteral("Date of birth"), 260, 170, 30, 3),
        wordAt(QStringLiteral("12.08.1964"), 260, 186, 40),
        wordAt(QStringLiteral("Sex"), 440, 170, 10, 3),
        wordAt(QStringLiteral("F"), 440, 186, 6),
        wordAt(QStringLiteral("Document No"), 260, 206, 30, 3),
        wordAt(QStringLiteral("T22000129"), 260, 222, 40),
        wordAt(QStringLiteral("Valid until"), 260, 242, 30, 3),
        wordAt(QStringLiteral("01.05.2030"), 260, 258, 40),
    };
    EXPECT_FALSE(ChipFrontEvidence::of(foreign).recognised());
    EXPECT_EQ(decide(foreign), Branch::Unknown);
    // The old card keeps its own reader.
    EXPECT_EQ(decide(turkishFront(420, 310)), Branch::TurkishFront);
    // A Turkish passport shares the title and labels, and has its zone.
    SWords passport = labelledFront(true, 0, 0);
    passport.front().text = u8("TÜRKİYE CUMHURİYETİ PASAPORT");
    passport.append(
        wordAt(QStringLiteral("P<TURGUNDOGDU<<ISMAIL<<<<<<<<<<<<<<<<<<<<<<<"), 300, 400, 250));
    EXPECT_NE(decide(passport), Branch::TurkishChipFront);
}

// The identity number and the surname beside it on one line come as one
// phrase: each is taken by its shape and place, with labels or without.
TEST(ChipFrontReading, NumberAndSurnameMergedIntoOnePhrase)
{
    for (const bool labelled : {true, false}) {
        SCOPED_TRACE(labelled ? "labelled" : "labels lost");
        SWords words = labelledFront(true, 0, 0);
        // The number at x 60..140, a little higher than "GÜNDOĞDU" at
        // 230..322 in its larger letters: one phrase of both.
        words.removeIf([](const SWord &w) {
            return w.text == QLatin1String("38612548962") || w.text == u8("GÜNDOĞDU");
        });
        words.append(SWord{u8("38612548962 GÜNDOĞDU"), 60, 100, 322, 120});
        if (!labelled)
            words.removeIf([](const SWord &w) { return LabelledValue::isLabel(w); });
        EXPECT_EQ(decide(words), Branch::TurkishChipFront);
        const Read r(words);
        EXPECT_EQ(r.text("EDIT_TCNO"), QStringLiteral("38612548962"));
        EXPECT_FALSE(r.marked("EDIT_TCNO"));
        EXPECT_EQ(r.text("EDIT_SOYADI"), u8("GÜNDOĞDU"));
        EXPECT_EQ(r.text("EDIT_ADI"), u8("İSMAİL"));
    }
}

// A label's English half after its Turkish one, the stroke lost, is no
// value; a given name that only looks like a piece of a label is one.
TEST(ChipFrontReading, LabelWordsAreNoValuesButShortNamesAre)
{
    SWords words = labelledFront(true, 0, 0);
    for (SWord &w : words) {
        if (w.text == u8("Adı / Given Name(s)"))
            w.text = QStringLiteral("Adı -Given-Namef(s)");
        if (w.text == u8("İSMAİL"))
            w.text = u8("ALİ");
    }
    EXPECT_EQ(Read(words).text("EDIT_ADI"), u8("ALİ"));
    words.removeIf([](const SWord &w) { return w.text == u8("ALİ"); });
    EXPECT_NE(LooseLabel::folded(Read(words).text("EDIT_ADI")).left(5), QStringLiteral("GIVEN"));
}

struct EvidenceCase {
    const char *read;
    bool nationality;
    bool titleInitials;
};

// The nationality and the title as a desk capture's small print reads
// them, and other cards' words that must not pass for them.
const EvidenceCase kEvidence[] = {
    {"T.C./TUR", true, false},
    {"T.CJTUR", true, false},
    {"T.CIJTUR", true, false},
    {"TGJTUR", true, false},
    {"TC/TUR", true, false},
    {"T.CTUR.", true, false},
    {"TUR", false, false},
    {"YEJMUR", false, false},
    {"FRA", false, false},
    {"Tünve Cummumver Kımuıx Kanı", false, true},
    {"Tümeree Cuma Kan m Kam", false, true},
    {"Tumeva Cuma n Konan se Kam", false, true},
    {"Tunurre Cumeumrveri Km Kam", false, true},
    {"TÜRKİYE CUMHURİYETİ PASAPORT", false, false},
    {"ATLAS SPOR KULÜBÜ", false, false},
    {"MEMBERSHIP CARD / ÜYELİK KARTI", false, false},
    {"REPUBLIC OF UTOPIA IDENTITY CARD", false, false},
    {"T.C. NÜFUS CÜZDANI", false, false},
};

class EvidenceSpelling : public ::testing::TestWithParam<EvidenceCase>
{
};

TEST_P(EvidenceSpelling, IsKnownLooselyButNotInOtherCards)
{
    const ChipFrontEvidence e = ChipFrontEvidence::of({wordAt(u8(GetParam().read), 200, 60, 90)});
    EXPECT_EQ(e.nationality, GetParam().nationality);
    EXPECT_EQ(e.titleInitials, GetParam().titleInitials);
}
INSTANTIATE_TEST_SUITE_P(ChipFront, EvidenceSpelling, ::testing::ValuesIn(kEvidence));

// Cards without a zone as the page reading gave them from the fixtures:
// Turkish words, Turkish names, dates and numbers, and still no Turkish
// identity card.
TEST(ChipFrontReading, ForeignAndClubCardsStayUnknown)
{
    const std::vector<std::vector<const char *>> cards = {
        {"ATLAS SPOR KULÜBÜ", "MEMBERSHIP CARD / ÜYELİK KARTI", "OĞUZ", "Üye / Member.", "KURT",
         "Üye-No-/Member No.", "29395316", "Doğum Tarihi-/Date of birth", "10.11.1954",
         "Geçerlilik 7 Valid üntül", "18.03.2032"},
        {"AZORBAYCAN RESPUBLİKASI", "Ş9XSİYYAT V9SİCASİ / IDENTITY CARD", "HASANOV",
         "Soyadı Surname", "FARID", "Adı Given / name", "ORKHAN", "Cinsi Sex /", "22.05.1983",
         "Doğum tarixi / Date of birth.", "21.12.2032", "Etibarlıdır / Valid until", "1C0441872",
         "Senedin nömresi / Document number"},
        {"REPUBBLICA ITALIANA", "FERRARI", "ALICE", "NAPOLİ 24.02.1960", "F", "27.06.2029",
         "RI3132627"},
    };
    for (const auto &card : cards) {
        SWords words;
        int y = 20;
        for (const char *text : card)
            words.append(wordAt(u8(text), 220, y += 24, 80));
        EXPECT_FALSE(ChipFrontEvidence::of(words).recognised()) << card.front();
        EXPECT_NE(decide(words), Branch::TurkishChipFront) << card.front();
    }
}

// The birth date's label lost its stroke and its first word: what remains
// ("M TARİHİ") stands in the values' column, and is no given name.
TEST(ChipFrontReading, RemainsOfALabelAreNoName)
{
    SWords words = photographedFront();
    words.append(wordAt(u8("M TARİHİ"), 270, 170, 30, 5));
    EXPECT_EQ(Read(words).text("EDIT_ADI"), QStringLiteral("HAKAN"));
}

struct CaptureCase {
    const char *drop;
    const char *add;
    int cx, cy, halfWidth, halfHeight;
    const char *box;
    const char *value;
    bool marked;
};

// A desk capture's small print: the sex's stroke joined to a letter and
// its label lost, a name with a speck and a mark about it, the given name
// lost under its label.
const CaptureCase kCaptures[] = {
    {"E/M", "E/M", 450, 186, 14, 6, "EDIT_PASS_CINSIYET", "M", false},
    {"E/M", "KWF", 450, 186, 14, 6, "EDIT_PASS_CINSIYET", "F", true},
    {"E/M", "KIR", 452, 188, 12, 6, "EDIT_PASS_CINSIYET", "F", true},
    {"E/M", "WE", 448, 185, 10, 6, "EDIT_PASS_CINSIYET", "F", true},
    {"E/M", "EM", 448, 185, 10, 6, "EDIT_PASS_CINSIYET", "M", false},
    // Nothing short where the sex stands: none is guessed.
    {"E/M", "TC/TURKEY", 480, 186, 40, 6, "EDIT_PASS_CINSIYET", "", false},
    // A speck of the photo in small letters elsewhere is no sex.
    {"E/M", "e m", 100, 60, 30, 3, "EDIT_PASS_CINSIYET", "", false},
    {"ACAR", "© ACAR.", 250, 112, 26, 6, "EDIT_SOYADI", "ACAR", true},
    {"HAKAN", "ADI / GIVEN NAME(S)", 262, 134, 40, 3, "EDIT_ADI", "", false},
};

class CaptureReading : public ::testing::TestWithParam<CaptureCase>
{
};

TEST_P(CaptureReading, ValuesByWhatIsLeftOfThem)
{
    const CaptureCase &c = GetParam();
    SWords words = photographedFront();
    words.removeIf([&](const SWord &w) { return w.text == u8(c.drop); });
    words.append(wordAt(u8(c.add), c.cx, c.cy, c.halfWidth, c.halfHeight));
    const Read r(words);
    EXPECT_EQ(r.text(c.box), u8(c.value)) << c.add;
    EXPECT_EQ(r.marked(c.box), c.marked) << c.add;
}
INSTANTIATE_TEST_SUITE_P(ChipFront, CaptureReading, ::testing::ValuesIn(kCaptures));

// A date yet to come (an expiry misread, "13.09 2078") is no birth date:
// it anchors no column, so the word above it is no given name.
TEST(ChipFrontReading, ADateYetToComeAnchorsNoColumn)
{
    const SWords words = {wordAt(QStringLiteral("WE"), 260, 150, 12, 6),
                          wordAt(QStringLiteral("13.09 2078"), 276, 186, 40, 6)};
    const ChipFrontColumn column(words);
    EXPECT_EQ(column.birthDate(), QString());
    EXPECT_EQ(column.givenName(), QString());
    const ChipFrontColumn past({words[0], wordAt(QStringLiteral("13.09 1978"), 276, 186, 40, 6)});
    EXPECT_EQ(past.givenName(), QStringLiteral("WE"));
}

// A name of two letters read under its label ("FS" for "SERKAN") is
// marked; one of three is not.
TEST(ChipFrontReading, ANameOfTwoLettersIsMarked)
{
    for (const auto &[name, marked] : {std::pair{"FS", true}, {"ALİ", false}}) {
        SWords words = labelledFront(false, 0, 0);
        for (SWord &w : words)
            if (w.text == u8("İSMAİL"))
                w.text = u8(name);
        const Read r(words);
        EXPECT_EQ(r.text("EDIT_ADI"), u8(name));
        EXPECT_EQ(r.marked("EDIT_ADI"), marked) << name;
    }
}
