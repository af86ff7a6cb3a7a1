#include "recognize/TurkishCardReader.h"
#include "core/ClearBeforeFront.h"
#include "recognize/FieldChecker.h"
#include "recognize/FieldTables.h"
#include "core/IdentityForm.h"
#include "core/SettingsStore.h"
#include "TempHome.h"
#include "TestWords.h"

#include <gtest/gtest.h>

namespace {

// The front of a card as recognised, with the usual look-alike letters in
// its numbers; the table's first row lies at (ox, oy).
SWords frontSide(int ox, int oy, const QString &givenName = QStringLiteral("MEHMET ALİ"))
{
    return {
        wordAt(QStringLiteral("1234567890l"), ox, oy, 40),
        wordAt(QStringLiteral("YILMAZ"), ox + 6, oy + 42),
        wordAt(givenName, ox + 6, oy + 82),
        wordAt(QStringLiteral("HASAN"), ox + 6, oy + 122),
        wordAt(QStringLiteral("AYŞE"), ox + 6, oy + 164),
        wordAt(QStringLiteral("ANKARA"), ox - 90, oy + 203),
        wordAt(QStringLiteral("O1/O2/199O"), ox + 102, oy + 203, 30),
        wordAt(QStringLiteral("12"), ox - 33, oy - 39, 10),
        wordAt(QStringLiteral("I2 345"), ox + 130, oy - 39, 15),
    };
}

SWords backSide(int ox, int oy)
{
    return {
        wordAt(QStringLiteral("OOO17"), ox - 5, oy + 5, 15),
        wordAt(QStringLiteral("İSTANBUL"), ox - 97, oy - 96),
        wordAt(QStringLiteral("KADIKOY"), ox + 86, oy - 94),
        wordAt(QStringLiteral("MODA"), ox - 3, oy - 48),
        wordAt(QStringLiteral("OI23"), ox - 129, oy + 1, 15),
        wordAt(QStringLiteral("OO45"), ox + 120, oy, 15),
        wordAt(QStringLiteral("EVLİ"), ox - 142, oy - 146),
        wordAt(QStringLiteral("ISLAM"), ox - 11, oy - 148),
        wordAt(QStringLiteral("0 Rh+"), ox + 120, oy - 147),
        wordAt(QStringLiteral("ANKARA"), ox - 96, oy + 45),
        wordAt(QStringLiteral("NUFUS MUD"), ox + 87, oy + 49),
        wordAt(QStringLiteral("12345"), ox - 97, oy + 96),
    };
}

class TurkishCardReaderTest : public ::testing::Test
{
protected:
    TempHome home;
    IdentityForm form;
    FieldChecker checker{form};
    FieldTables tables;
    TurkishCardReader reader{form, tables, QStringLiteral(".")};

    // As a read does it: a front starts a new guest, the form emptied first
    // when the rule wants it.
    void readFront(const SWords &words)
    {
        if (ClearBeforeFront::wanted(form))
            form.clear();
        reader.readFront(words);
    }

    QString text(const char *box) const { return form.text(QString::fromLatin1(box)); }
    void set(const char *box, const QString &t) { form.setText(QString::fromLatin1(box), t); }
};

} // namespace

TEST_F(TurkishCardReaderTest, FrontFieldsAreRepairedAndTheSexGuessed)
{
    readFront(frontSide(420, 310));
    EXPECT_EQ(text("EDIT_TCNO"), QStringLiteral("12345678901"));
    EXPECT_EQ(text("EDIT_SOYADI"), QStringLiteral("YILMAZ"));
    EXPECT_EQ(text("EDIT_ADI"), QStringLiteral("MEHMET ALİ"));
    EXPECT_EQ(text("EDIT_BABAADI"), QStringLiteral("HASAN"));
    EXPECT_EQ(text("EDIT_ANAADI"), QStringLiteral("AYŞE"));
    EXPECT_EQ(text("EDIT_DOGUMYERI"), QStringLiteral("ANKARA"));
    EXPECT_EQ(text("EDIT_DOGUMTARIHI"), QStringLiteral("01.02.1990"));
    EXPECT_EQ(text("EDIT_SERI"), QStringLiteral("_12"));
    EXPECT_EQ(text("EDIT_SERINO"), QStringLiteral("12345"));
    EXPECT_EQ(text("EDIT_PASS_UYRUK"), QStringLiteral("TC"));
    EXPECT_EQ(text("EDIT_PASS_CINSIYET"), QStringLiteral("M"));
    // The series lost its letter: the check colours it; the rest passes.
    EXPECT_TRUE(form.warning(QStringLiteral("EDIT_SERI")));
    EXPECT_FALSE(form.warning(QStringLiteral("EDIT_DOGUMTARIHI")));
    EXPECT_FALSE(form.warning(QStringLiteral("EDIT_SERINO")));
}

TEST_F(TurkishCardReaderTest, DateSeparatorOtherThanDotIsWrittenButWarned)
{
    TurkishCardReader slashes(form, tables, QStringLiteral("/"));
    slashes.readFront(frontSide(420, 310));
    EXPECT_EQ(text("EDIT_DOGUMTARIHI"), QStringLiteral("01/02/1990"));
    EXPECT_TRUE(form.warning(QStringLiteral("EDIT_DOGUMTARIHI")));
}

TEST(TurkishCardSex, GuessFromTheGivenName)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("MEHMET"), QStringLiteral("M")},
        {QStringLiteral("HALİL"), QStringLiteral("M")},
        {QStringLiteral("BERNA"), QStringLiteral("M")}, // "ER" comes first
        {QStringLiteral("SERAP"), QStringLiteral("M")},
        {QStringLiteral("AYŞE ALİ"), QStringLiteral("M")},
        {QStringLiteral("KAZIM"), QStringLiteral("M")},
        {QStringLiteral("AYŞE"), QStringLiteral("F")},
        {QStringLiteral("ZEYNEP GÜL"), QStringLiteral("F")},
        {QStringLiteral("FİLİZ"), QStringLiteral("F")},
        {QStringLiteral("ÖZLEM"), QStringLiteral("F")},
        // The dotted and the dotless capital I are different letters.
        {QStringLiteral("ALI"), QString()},
        {QStringLiteral("FILIZ"), QString()},
        {QStringLiteral("AYSE"), QString()},
        {QStringLiteral("mehmet"), QString()},
        {QString(), QString()},
    };
    for (const auto &[name, sex] : cases)
        EXPECT_EQ(TurkishCardReader::guessSex(name), sex) << name.toStdString();
}

TEST_F(TurkishCardReaderTest, UnmatchedNameLeavesTheSexBox)
{
    SettingsStore::write(QStringLiteral("Vesikon"), QStringLiteral("Otomatik"),
                         QStringLiteral("Onyuz ise Once Temizle"), QStringLiteral("0"));
    set("EDIT_PASS_CINSIYET", QStringLiteral("F"));
    readFront(frontSide(420, 310, QStringLiteral("MÜGE")));
    EXPECT_EQ(text("EDIT_PASS_CINSIYET"), QStringLiteral("F"));
}

TEST_F(TurkishCardReaderTest, BackAddsToTheFrontAndFrontClearsTheBack)
{
    readFront(frontSide(420, 310));
    reader.readBack(backSide(300, 400));
    EXPECT_EQ(text("EDIT_TCNO"), QStringLiteral("12345678901"));
    EXPECT_EQ(text("EDIT_NKO_IL"), QStringLiteral("İSTANBUL"));
    EXPECT_EQ(text("EDIT_NKO_ILCE"), QStringLiteral("KADIKOY"));
    EXPECT_EQ(text("EDIT_NKO_MAHALLEKOY"), QStringLiteral("MODA"));
    EXPECT_EQ(text("EDIT_NKO_AILESIRANO"), QStringLiteral("00017"));
    EXPECT_EQ(text("EDIT_NKO_CILTNO"), QStringLiteral("0123"));
    EXPECT_EQ(text("EDIT_NKO_SIRANO"), QStringLiteral("0045"));
    EXPECT_EQ(text("EDIT_MEDENIHALI"), QStringLiteral("EVLİ"));
    EXPECT_EQ(text("EDIT_KANGRUBU"), QStringLiteral("0 Rh+"));
    EXPECT_EQ(text("EDIT_NULL"), QStringLiteral("12345"));

    // A new front with the default settings starts from an empty form.
    readFront(frontSide(100, 100));
    EXPECT_EQ(text("EDIT_NKO_IL"), QString());
    EXPECT_EQ(text("EDIT_KANGRUBU"), QString());
    EXPECT_EQ(text("EDIT_TCNO"), QStringLiteral("12345678901"));
}

TEST_F(TurkishCardReaderTest, FrontKeepsTheFormAfterSaveOnlyOrWhenTurnedOff)
{
    struct Case {
        const char *what;
        QString typeBox;
        QString setting;
        bool cleared;
    };
    const Case cases[] = {
        {"defaults", QStringLiteral("PASAPORT"), QStringLiteral("1"), true},
        {"save-only scan waiting", QStringLiteral("Sadece Kaydet !"), QStringLiteral("1"), false},
        {"setting off", QStringLiteral("PASAPORT"), QStringLiteral("0"), false},
    };
    for (const Case &c : cases) {
        SettingsStore::write(QStringLiteral("Vesikon"), QStringLiteral("Otomatik"),
                             QStringLiteral("Onyuz ise Once Temizle"), c.setting);
        set("EDIT_BELGETIPI", c.typeBox);
        set("EDIT_NKO_IL", QStringLiteral("İZMİR"));
        readFront(frontSide(420, 310));
        EXPECT_EQ(text("EDIT_NKO_IL"), c.cleared ? QString() : QStringLiteral("İZMİR")) << c.what;
    }
}

TEST_F(TurkishCardReaderTest, BackNeverClearsAndUnplacedBoxesKeepTheirText)
{
    set("EDIT_SOYADI", QStringLiteral("DEMİR"));
    set("EDIT_KANGRUBU", QStringLiteral("A Rh+"));
    SWords back = backSide(300, 400);
    back.removeAt(8); // no blood group recognised
    reader.readBack(back);
    EXPECT_EQ(text("EDIT_SOYADI"), QStringLiteral("DEMİR"));
    EXPECT_EQ(text("EDIT_KANGRUBU"), QStringLiteral("A Rh+"));
    EXPECT_EQ(text("EDIT_NKO_IL"), QStringLiteral("İSTANBUL"));
}

TEST_F(TurkishCardReaderTest, SeriesWithoutAWordStaysEmptyAndUnwarned)
{
    SWords front = frontSide(420, 310);
    front.removeAt(7); // nothing recognised where the series is printed
    readFront(front);
    EXPECT_EQ(text("EDIT_SERI"), QString());
    EXPECT_FALSE(form.warning(QStringLiteral("EDIT_SERI")));
    EXPECT_EQ(text("EDIT_SERINO"), QStringLiteral("12345"));
}

// The old card drawn otherwise: a caption over each value, the father's and
// the mother's lines in each other's places, the surname moved off its row.
// The captions anchor the values the table's positions give wrongly.
TEST_F(TurkishCardReaderTest, LabelsAnchorValuesWhenPositionsDoNotFit)
{
    const int ox = 420, oy = 310;
    auto labelled = [](const char *caption, const char *value, int x, int y) {
        return SWords{wordAt(QString::fromUtf8(caption), x, y - 24, 20, 3),
                      wordAt(QString::fromUtf8(value), x, y)};
    };
    SWords front = {wordAt(QStringLiteral("12345678901"), ox, oy, 40)};
    front += labelled("Soyadı", "YILMAZ", ox + 30, oy + 52);
    front += labelled("Adı", "MEHMET ALİ", ox + 6, oy + 82);
    front += labelled("Ana Adı", "AYŞE", ox + 6, oy + 122);
    front += labelled("Baba Adı", "HASAN", ox + 6, oy + 164);
    front += labelled("Doğum Yeri", "ANKARA", ox - 90, oy + 203);
    front += labelled("Doğum Tarihi", "01.02.1990", ox + 102, oy + 203);
    readFront(front);
    EXPECT_EQ(text("EDIT_SOYADI"), QStringLiteral("YILMAZ"));
    EXPECT_EQ(text("EDIT_ADI"), QString::fromUtf8("MEHMET ALİ"));
    EXPECT_EQ(text("EDIT_BABAADI"), QStringLiteral("HASAN"));
    EXPECT_EQ(text("EDIT_ANAADI"), QString::fromUtf8("AYŞE"));
    EXPECT_EQ(text("EDIT_DOGUMYERI"), QStringLiteral("ANKARA"));
    EXPECT_EQ(text("EDIT_DOGUMTARIHI"), QStringLiteral("01.02.1990"));
}

// The series' first place is a letter: a digit read there is settled by
// position and marked; a letter stays as read.
TEST_F(TurkishCardReaderTest, SeriesLetterPlaceIsALetterAndADigitThereIsMarked)
{
    const struct {
        const char *read, *series;
        bool marked;
    } cases[] = {
        {"A17", "A17", false}, {"017", "O17", true}, {"8O7", "B07", true}, {"F0l", "F01", false}};
    for (const auto &c : cases) {
        SWords front = frontSide(420, 310);
        front[7].text = QString::fromLatin1(c.read);
        readFront(front);
        EXPECT_EQ(text("EDIT_SERI"), QString::fromLatin1(c.series)) << c.read;
        EXPECT_EQ(form.doubtful(QStringLiteral("EDIT_SERI")), c.marked) << c.read;
    }
}

// A value that breaks a rule of its kind is marked for the clerk, not
// given as read: a caption taken for the value, a registry number cut
// short, a marital state or blood group the card never prints. Values that
// merely look like a caption's start stay unmarked.
TEST_F(TurkishCardReaderTest, BackValuesBreakingTheirKindAreMarked)
{
    struct Case {
        const char *what;
        int word;
        QString read;
        const char *box; // marked; null when no box may be
    };
    const Case cases[] = {
        {"as read", 3, QStringLiteral("MODA"), nullptr},
        {"a name starting like a caption", 3, QStringLiteral("İLÇELER"), nullptr},
        {"caption for the village", 3, QStringLiteral("MAHALLEMKÖY."), "EDIT_NKO_MAHALLEKOY"},
        {"caption for the district", 2, QStringLiteral("İlçe"), "EDIT_NKO_ILCE"},
        {"entry number cut short", 5, QStringLiteral("O"), "EDIT_NKO_SIRANO"},
        {"marital state", 6, QStringLiteral("ederi »"), "EDIT_MEDENIHALI"},
        {"marital state in small letters", 6, QStringLiteral("Evli"), nullptr},
        {"blood group", 8, QStringLiteral("0 Ah."), "EDIT_KANGRUBU"},
    };
    const QStringList boxes = {
        QStringLiteral("EDIT_NKO_IL"),         QStringLiteral("EDIT_NKO_ILCE"),
        QStringLiteral("EDIT_NKO_MAHALLEKOY"), QStringLiteral("EDIT_NKO_CILTNO"),
        QStringLiteral("EDIT_NKO_AILESIRANO"), QStringLiteral("EDIT_NKO_SIRANO"),
        QStringLiteral("EDIT_MEDENIHALI"),     QStringLiteral("EDIT_KANGRUBU")};
    for (const Case &c : cases) {
        form.clear();
        SWords back = backSide(300, 400);
        back[c.word].text = c.read;
        reader.readBack(back);
        for (const QString &box : boxes)
            EXPECT_EQ(form.doubtful(box), c.box && box == QLatin1String(c.box))
                << c.what << " " << box.toStdString() << " '" << form.text(box).toStdString()
                << "'";
    }
}

TEST_F(TurkishCardReaderTest, FrontCaptionTakenForAValueIsMarked)
{
    SWords front = frontSide(420, 310);
    front[5].text = QStringLiteral("DOĞUM YERİ");
    readFront(front);
    EXPECT_TRUE(form.doubtful(QStringLiteral("EDIT_DOGUMYERI")));
    EXPECT_FALSE(form.doubtful(QStringLiteral("EDIT_SOYADI")));
    EXPECT_FALSE(form.doubtful(QStringLiteral("EDIT_ADI")));
    EXPECT_FALSE(form.doubtful(QStringLiteral("EDIT_DOGUMTARIHI")));

    // Only the year of the birth date was read.
    form.clear();
    front = frontSide(420, 310);
    front[6].text = QStringLiteral("2002");
    readFront(front);
    EXPECT_TRUE(form.doubtful(QStringLiteral("EDIT_DOGUMTARIHI")));
}

// A desk capture: the card's print smaller than the table's (rows 28 units
// apart, not 40), every caption lost, the father's name lost too. The
// values are read by their rows below the identity number; the lost name
// moves no other, and the title read as a value is no surname.
TEST_F(TurkishCardReaderTest, CaptureWithoutCaptionsIsReadByItsRows)
{
    const int ox = 300, oy = 200, pitch = 28;
    const SWords front = {
        wordAt(QStringLiteral("TURKİYE CUMHURİYETİ NUFUS CUZDANI"), ox, oy - 60, 90, 5),
        wordAt(QStringLiteral("E67"), ox - 20, oy - 22, 8, 4),
        wordAt(QStringLiteral("97256"), ox + 80, oy - 24, 12, 4),
        wordAt(QStringLiteral("58543092006"), ox, oy, 26, 5),
        wordAt(QStringLiteral("ÇELİK"), ox + 2, oy + pitch, 12, 5),
        wordAt(QString::fromUtf8("GÖKHAN"), ox, oy + 2 * pitch + 1, 16, 5),
        wordAt(QStringLiteral("Baba Adı"), ox, oy + 3 * pitch - 12, 10, 2),
        wordAt(QString::fromUtf8("ÇİĞDEM"), ox - 1, oy + 4 * pitch, 16, 5),
        wordAt(QStringLiteral("KONYA"), ox - 60, oy + 5 * pitch, 14, 4),
        wordAt(QStringLiteral("29.03.1995"), ox + 50, oy + 5 * pitch - 1, 22, 5),
    };
    readFront(front);
    EXPECT_EQ(text("EDIT_TCNO"), QStringLiteral("58543092006"));
    EXPECT_EQ(text("EDIT_SOYADI"), QString::fromUtf8("ÇELİK"));
    EXPECT_EQ(text("EDIT_ADI"), QString::fromUtf8("GÖKHAN"));
    EXPECT_EQ(text("EDIT_BABAADI"), QString());
    EXPECT_EQ(text("EDIT_ANAADI"), QString::fromUtf8("ÇİĞDEM"));
    EXPECT_EQ(text("EDIT_DOGUMYERI"), QStringLiteral("KONYA"));
    EXPECT_EQ(text("EDIT_DOGUMTARIHI"), QStringLiteral("29.03.1995"));
    EXPECT_EQ(text("EDIT_SERI"), QStringLiteral("E67"));
    EXPECT_EQ(text("EDIT_SERINO"), QStringLiteral("97256"));
}

// What the reading cannot vouch for is marked, what it can is not: the
// province list puts lost marks back and knows a registry province; the
// registry numbers have their printed widths; one word of the page is not
// two fields; a piece of a word the page reading cut is no value; the
// identity number's check digits settle a look-alike letter, but a digit
// taken for another one stays a guess.
TEST_F(TurkishCardReaderTest, WeakValuesAreMarkedSureOnesAreNot)
{
    struct Case {
        const char *what;
        bool front;
        int word;
        QString read;
        const char *box;
        QString given; // the box's text after the read
        bool marked;
    };
    const Case cases[] = {
        {"province without its marks", false, 1, QStringLiteral("KOCAELI"), "EDIT_NKO_IL",
         QStringLiteral("KOCAELİ"), false},
        {"province cut in two", false, 1, QStringLiteral("AN KARA"), "EDIT_NKO_IL",
         QStringLiteral("ANKARA"), false},
        {"registry province that is none", false, 1, QStringLiteral("KON"), "EDIT_NKO_IL",
         QStringLiteral("KON"), true},
        {"district in small letters", false, 2, QStringLiteral("KADIKöy"), "EDIT_NKO_ILCE",
         QStringLiteral("KADIKÖY"), false},
        {"district cut in two", false, 2, QStringLiteral("MURA TPAŞA"), "EDIT_NKO_ILCE",
         QStringLiteral("MURA TPAŞA"), true},
        {"quarter of two words", false, 3, QStringLiteral("HACI BAYRAM"), "EDIT_NKO_MAHALLEKOY",
         QStringLiteral("HACI BAYRAM"), false},
        {"quarter with a short piece", false, 3, QStringLiteral("ATAT DAK"), "EDIT_NKO_MAHALLEKOY",
         QStringLiteral("ATAT DAK"), true},
        {"a caption's word for the quarter", false, 3, QStringLiteral("MAMALLEMÖ"),
         "EDIT_NKO_MAHALLEKOY", QStringLiteral("MAMALLEMÖ"), true},
        {"the caption's last word", false, 3, QStringLiteral("KOY"), "EDIT_NKO_MAHALLEKOY",
         QStringLiteral("KOY"), true},
        {"a speck after the quarter", false, 3, QStringLiteral("ISTIKLAK."), "EDIT_NKO_MAHALLEKOY",
         QStringLiteral("ISTIKLAK."), true},
        {"frequent quarter without its marks", false, 3, QStringLiteral("ATATURK"),
         "EDIT_NKO_MAHALLEKOY", QStringLiteral("ATATÜRK"), false},
        {"a letter off a frequent quarter", false, 3, QStringLiteral("CUMMURİYET"),
         "EDIT_NKO_MAHALLEKOY", QStringLiteral("CUMMURİYET"), true},
        {"a name far from every frequent one", true, 3, QStringLiteral("TEOMAN"), "EDIT_BABAADI",
         QStringLiteral("TEOMAN"), false},
        {"a letter off a frequent name", true, 3, QStringLiteral("IBRAKIM"), "EDIT_BABAADI",
         QStringLiteral("IBRAKIM"), true},
        {"frequent name without its marks", true, 4, QStringLiteral("NİLUFER"), "EDIT_ANAADI",
         QStringLiteral("NİLÜFER"), false},
        {"a letter off a frequent surname", true, 1, QStringLiteral("YILDIRIN"), "EDIT_SOYADI",
         QStringLiteral("YILDIRIN"), true},
        {"family number of four digits", false, 0, QStringLiteral("0013"), "EDIT_NKO_AILESIRANO",
         QStringLiteral("0013"), true},
        {"entry number of five digits", false, 5, QStringLiteral("00825"), "EDIT_NKO_SIRANO",
         QStringLiteral("00825"), true},
        {"birthplace without its marks", true, 5, QStringLiteral("KUTAHYA"), "EDIT_DOGUMYERI",
         QStringLiteral("KÜTAHYA"), false},
        {"birthplace of two words", true, 5, QStringLiteral("DİYAR DAN"), "EDIT_DOGUMYERI",
         QStringLiteral("DİYAR DAN"), true},
        {"father's name of one-letter words", true, 3, QStringLiteral("M M"), "EDIT_BABAADI",
         QStringLiteral("M M"), true},
        {"a look-alike letter the check digits settle", true, 0, QStringLiteral("1OOOOOOO146"),
         "EDIT_TCNO", QStringLiteral("10000000146"), false},
        {"a digit taken for another to make them hold", true, 0, QStringLiteral("10000000145"),
         "EDIT_TCNO", QStringLiteral("10000000146"), true},
    };
    for (const Case &c : cases) {
        form.clear();
        SWords words = c.front ? frontSide(420, 310) : backSide(300, 400);
        words[c.word].text = c.read;
        if (c.front)
            readFront(words);
        else
            reader.readBack(words);
        const QString box = QString::fromLatin1(c.box);
        EXPECT_EQ(form.text(box), c.given) << c.what;
        EXPECT_EQ(form.doubtful(box), c.marked) << c.what;
    }
    // One word between the father's and the mother's rows lands in both
    // boxes: at most one is right. The same name printed twice may stand
    // in two boxes.
    form.clear();
    SWords front = frontSide(420, 310);
    front[3] = wordAt(QStringLiteral("HASAN"), 426, 310 + 143, 20, 12);
    front.removeAt(4);
    readFront(front);
    EXPECT_EQ(text("EDIT_ANAADI"), QStringLiteral("HASAN"));
    EXPECT_TRUE(form.doubtful(QStringLiteral("EDIT_BABAADI")));
    EXPECT_TRUE(form.doubtful(QStringLiteral("EDIT_ANAADI")));
    form.clear();
    front = frontSide(420, 310);
    front[4].text = QStringLiteral("HASAN");
    readFront(front);
    EXPECT_FALSE(form.doubtful(QStringLiteral("EDIT_ANAADI")));
}

// A value of the right shape may be a letter or a digit off: the page
// reading's own doubt about its word marks it. A province and a frequent
// name read a little unsure are taken; a word without a certainty (a test,
// another engine) is judged by its shape alone.
TEST_F(TurkishCardReaderTest, ValuesOfUnsureWordsAreMarked)
{
    struct Case {
        const char *what;
        bool front;
        int word;
        QString read;
        int confidence;
        const char *box;
        bool marked;
    };
    const Case cases[] = {
        {"rare surname, unsure", true, 1, QStringLiteral("GÜLEÇYUZ"), 79, "EDIT_SOYADI", true},
        {"rare surname, sure", true, 1, QStringLiteral("GÜLEÇYÜZ"), 95, "EDIT_SOYADI", false},
        {"no certainty given", true, 1, QStringLiteral("GÜLEÇYUZ"), -1, "EDIT_SOYADI", false},
        {"frequent name, a little unsure", true, 3, QStringLiteral("HASAN"), 70, "EDIT_BABAADI",
         false},
        {"frequent name, very unsure", true, 3, QStringLiteral("HASAN"), 40, "EDIT_BABAADI", true},
        {"birthplace a province", true, 5, QStringLiteral("ANKARA"), 60, "EDIT_DOGUMYERI", false},
        {"birthplace a town", true, 5, QStringLiteral("SİVEREK"), 85, "EDIT_DOGUMYERI", true},
        {"identity number, unsure", true, 0, QStringLiteral("10000000146"), 67, "EDIT_TCNO", true},
        {"identity number, sure enough", true, 0, QStringLiteral("10000000146"), 85, "EDIT_TCNO",
         false},
        {"district, unsure", false, 2, QStringLiteral("SEYMAN"), 85, "EDIT_NKO_ILCE", true},
        {"family number a digit off", false, 0, QStringLiteral("0O017"), 72, "EDIT_NKO_AILESIRANO",
         true},
        {"family number, sure", false, 0, QStringLiteral("0O017"), 88, "EDIT_NKO_AILESIRANO",
         false},
    };
    for (const Case &c : cases) {
        form.clear();
        SWords words = c.front ? frontSide(420, 310) : backSide(300, 400);
        words[c.word].text = c.read;
        words[c.word].confidence = c.confidence;
        if (c.front)
            readFront(words);
        else
            reader.readBack(words);
        EXPECT_EQ(form.doubtful(QString::fromLatin1(c.box)), c.marked)
            << c.what << " " << form.doubtReason(QString::fromLatin1(c.box)).toStdString();
    }
}

// A turned card: the two words of the father's name read apart, the caption
// ordered between them, and the table placed the second. The word beside it
// joins it; a word a few letters away, or a caption, does not.
TEST_F(TurkishCardReaderTest, NameOfTwoWordsReadApartIsJoined)
{
    struct Case {
        const char *what;
        QString beside;
        int gap;
        QString father;
    };
    const Case cases[] = {
        {"first word beside", QStringLiteral("ALİ"), 6, QStringLiteral("ALİ HASAN")},
        {"a word far off", QStringLiteral("ALİ"), 40, QStringLiteral("HASAN")},
        {"a caption", QStringLiteral("ADI"), 6, QStringLiteral("HASAN")},
    };
    for (const Case &c : cases) {
        form.clear();
        SWords words = frontSide(420, 310);
        const SWord &father = words[3];
        const SWord beside{c.beside, father.x1 - c.gap - 36, father.y1, father.x1 - c.gap,
                           father.y2};
        words.insert(4, wordAt(QStringLiteral("Baba Adı"), 440, 310 + 104, 20, 3));
        words.insert(5, beside);
        readFront(words);
        EXPECT_EQ(text("EDIT_BABAADI"), c.father) << c.what;
        EXPECT_EQ(text("EDIT_ANAADI"), QStringLiteral("AYŞE")) << c.what;
    }
}

// A card turned askew: the page reading cut the district in two, and the
// field's place holds only the second piece. A word standing alone is sure.
TEST_F(TurkishCardReaderTest, PieceOfACutWordIsMarked)
{
    SWords back = backSide(300, 400);
    back[2].text = QStringLiteral("TPAŞA");
    // "MURA" ends where "TPAŞA" starts, a little higher on the tilted line.
    back.append(SWord{QStringLiteral("MURA"), back[2].x1 - 40, back[2].y1 - 4, back[2].x1 - 1,
                      back[2].y2 - 4});
    reader.readBack(back);
    EXPECT_TRUE(form.doubtful(QStringLiteral("EDIT_NKO_ILCE")));

    form.clear();
    back = backSide(300, 400);
    back.append(
        SWord{QStringLiteral("MURA"), back[2].x1 - 60, back[2].y1, back[2].x1 - 12, back[2].y2});
    reader.readBack(back);
    EXPECT_FALSE(form.doubtful(QStringLiteral("EDIT_NKO_ILCE")));
}

// A capture whose identity number was lost: neither its column nor its
// captions place the names, and the field table fits poorly. What it
// placed is shown, marked.
TEST_F(TurkishCardReaderTest, NamesOnlyAPoorTablePlacedAreMarked)
{
    const int ox = 300, oy = 200, pitch = 28;
    const SWords front = {
        wordAt(QStringLiteral("ÇELİK"), ox + 2, oy + pitch, 12, 5),
        wordAt(QString::fromUtf8("GÖKHAN"), ox, oy + 2 * pitch + 1, 16, 5),
        wordAt(QString::fromUtf8("ÇİĞDEM"), ox - 1, oy + 4 * pitch, 16, 5),
        wordAt(QStringLiteral("KONYA"), ox - 60, oy + 5 * pitch, 14, 4),
        wordAt(QStringLiteral("29.03.1995"), ox + 50, oy + 5 * pitch - 1, 22, 5),
    };
    readFront(front);
    int names = 0;
    for (const char *box :
         {"EDIT_SOYADI", "EDIT_ADI", "EDIT_BABAADI", "EDIT_ANAADI", "EDIT_DOGUMYERI"}) {
        if (text(box).isEmpty())
            continue;
        ++names;
        EXPECT_TRUE(form.doubtful(QString::fromLatin1(box))) << box;
    }
    EXPECT_GT(names, 0);
    // A date is sure by its shape wherever it was found.
    EXPECT_FALSE(form.doubtful(QStringLiteral("EDIT_DOGUMTARIHI")));
}
