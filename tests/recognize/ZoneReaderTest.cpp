#include "recognize/ZoneReader.h"
#include "recognize/DocumentRecognizer.h"
#include "recognize/FieldTables.h"
#include "core/IdentityForm.h"
#include "ManualClock.h"
#include "recognize/MrzParser.h"
#include "TestWords.h"
#include "recognize/ZoneChecks.h"

#include <gtest/gtest.h>

namespace {

SWord line(const QString &text, int top)
{
    return SWord{text, 60, top, 60 + 12 * int(text.size()), top + 16};
}

} // namespace

TEST(ZoneReader, FindsTheZoneLinesAmongThePageWordsAndParsesThem)
{
    IdentityForm form;
    const ManualClock clock;
    const FieldTables tables;
    MrzParser parser(form, QStringLiteral("."), clock);
    ZoneReader reader(form, tables, parser);

    const SWords page = {
        wordAt(QStringLiteral("REPUBLIKA HRVATSKA"), 300, 80, 120),
        wordAt(QStringLiteral("PUTOVNICA PASSPORT"), 300, 110, 120),
        // Blanks the recognition put into the zone are removed before alignment.
        line(QStringLiteral("P<HRVSPECIMEN<<SPECIMEN<<<<<<<<<<<<<<<<<<<<<"), 700),
        line(QStringLiteral("0070070071HRV 8212258F1407019<<<<<<<<<<<<<<06"), 722),
        wordAt(QStringLiteral("12.07.2004"), 500, 500, 40),
    };
    // A passport is a guest of its own: the caller empties the form first.
    EXPECT_FALSE(reader.joinsFormsCard(MrzKind::Passport, page));
    form.clear();
    reader.read(MrzKind::Passport, page);

    EXPECT_EQ(form.text(QStringLiteral("EDIT_PASS_LINE1")), page[2].text);
    EXPECT_EQ(form.text(QStringLiteral("EDIT_PASS_LINE2")), page[3].text);
    EXPECT_EQ(form.text(QStringLiteral("EDIT_SOYADI")), QStringLiteral("SPECIMEN"));
    EXPECT_EQ(form.text(QStringLiteral("EDIT_ADI")), QStringLiteral("SPECIMEN"));
    EXPECT_EQ(form.text(QStringLiteral("EDIT_PASS_NO")), QStringLiteral("007007007"));
    EXPECT_EQ(form.text(QStringLiteral("EDIT_PASS_UYRUK")), QStringLiteral("HRV"));
    EXPECT_EQ(form.text(QStringLiteral("EDIT_DOGUMTARIHI")), QStringLiteral("25.12.1982"));
    EXPECT_EQ(form.text(QStringLiteral("EDIT_PASS_CINSIYET")), QStringLiteral("F"));
    EXPECT_EQ(form.text(QStringLiteral("EDIT_PASS_EXPIRE")), QStringLiteral("01.07.2014"));
    EXPECT_EQ(form.text(QStringLiteral("EDIT_PASS_IDNO")), QString());
}

// A Turkish passport's zone writes ÖZTÜRK as OZTURK; the page prints the
// names whole, and they are taken where their letters are the zone's.
TEST(ZoneReader, ATurkishPassportTakesTheNamesLettersFromThePage)
{
    struct Case {
        const char *name;
        const char *printedSurname;
        const char *printedGiven;
        const char *surname;
        const char *given;
    };
    const Case cases[] = {
        {"printed whole", "Soyadı / Surname ÖZTÜRK", "MEHMET ALİ", "ÖZTÜRK", "MEHMET ALİ"},
        // A misread page name is not the zone's: the zone's letters stay.
        {"misread page", "ÖZTÜRX", "MEHMET ALİ", "OZTURK", "MEHMET ALİ"},
        {"nothing printed", "PASAPORT", "PASSPORT", "OZTURK", "MEHMET ALI"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        IdentityForm form;
        const ManualClock clock;
        const FieldTables tables;
        MrzParser parser(form, QStringLiteral("."), clock);
        ZoneReader reader(form, tables, parser);
        const SWords page = {
            wordAt(QStringLiteral("TÜRKİYE CUMHURİYETİ"), 300, 80, 120),
            wordAt(QString::fromUtf8(c.printedSurname), 300, 300, 120),
            wordAt(QString::fromUtf8(c.printedGiven), 300, 340, 120),
            line(QStringLiteral("P<TUROZTURK<<MEHMET<ALI<<<<<<<<<<<<<<<<<<<<<"), 700),
            line(QStringLiteral("U123456784TUR8503150M3001019<<<<<<<<<<<<<<02"), 722),
        };
        reader.read(MrzKind::Passport, page);
        EXPECT_EQ(form.text(QStringLiteral("EDIT_PASS_NO")), QStringLiteral("U12345678"));
        EXPECT_EQ(form.text(QStringLiteral("EDIT_SOYADI")), QString::fromUtf8(c.surname));
        EXPECT_EQ(form.text(QStringLiteral("EDIT_ADI")), QString::fromUtf8(c.given));
        EXPECT_FALSE(form.anyDoubtful());
    }
}

TEST(ZoneReader, NoWordsGiveUnderscoreFields)
{
    IdentityForm form;
    const ManualClock clock;
    const FieldTables tables;
    MrzParser parser(form, QStringLiteral("."), clock);
    ZoneReader reader(form, tables, parser);
    reader.read(MrzKind::German, SWords());
    EXPECT_EQ(form.text(QStringLiteral("EDIT_PASS_NO")), QStringLiteral("_________"));
    EXPECT_EQ(form.text(QStringLiteral("EDIT_DOGUMTARIHI")), QStringLiteral("__.__.20__"));
    EXPECT_EQ(form.text(QStringLiteral("EDIT_PASS_UYRUK")), QStringLiteral("DEU"));
}

// A small print (a 250-pixel-wide capture of today's German card): the lines
// stand so close that the table's boxes took the second line twice and the
// issuing state was lost. The whole lines are taken in their order down the
// page, whatever order the words come in.
TEST(ZoneReader, WholeLinesOfASmallPrintKeepTheirOrder)
{
    IdentityForm form;
    const ManualClock clock;
    const FieldTables tables;
    MrzParser parser(form, QStringLiteral("."), clock);
    ZoneReader reader(form, tables, parser);
    const SWords page = {{QStringLiteral("MUSTERMANN<<ERIKA<<<<<<<<<<<<<"), 16, 137, 242, 146},
                         {QStringLiteral("6408125<2010315D<<<<<<<<<<<<<4"), 16, 124, 242, 133},
                         {QStringLiteral("IDD<<T220001293<<<<<<<<<<<<<<<"), 16, 112, 242, 120}};
    const ZoneOutcome outcome = reader.read(MrzKind::Belgian, page);
    EXPECT_EQ(outcome.kind.kind, ZoneKind::Kind::German);
    EXPECT_EQ(form.text(QStringLiteral("EDIT_PASS_LINE1")), page[2].text);
    EXPECT_EQ(form.text(QStringLiteral("EDIT_PASS_LINE2")), page[1].text);
    EXPECT_EQ(form.text(QStringLiteral("EDIT_PASS_NO")), QStringLiteral("T22000129"));
    EXPECT_EQ(form.text(QStringLiteral("EDIT_PASS_UYRUK")), QStringLiteral("DEU"));
    EXPECT_FALSE(form.anyDoubtful());
}

// An upside-down card whose first line was cut short: its glyphs misread
// ("IDULL" for "IDBEL") while the check digits, settled by the engine, hold.
// The issuing state is no code, so the kind it gave is marked.
TEST(ZoneReader, AnIssuingStateThatIsNoCodeMarksTheKind)
{
    IdentityForm form;
    const ManualClock clock;
    const FieldTables tables;
    MrzParser parser(form, QStringLiteral("."), clock);
    ZoneReader reader(form, tables, parser);
    const QStringList misread = {QStringLiteral("IDULL5YU44Z4413<<<<<<<<<<<<<<<"),
                                 QStringLiteral("6102021M2803124BEL61G202093755"),
                                 QStringLiteral("WOUTERS<<ARTHUR<<<<<<<<<<<<<<<")};
    const ZoneOutcome outcome =
        reader.parse(ZoneKind::classify(MrzKind::Belgian, misread), misread);
    EXPECT_FALSE(outcome.verdict.valid());
    EXPECT_TRUE(form.doubtful(QStringLiteral("EDIT_BELGETIPI")));
    // The number came from that same line.
    EXPECT_TRUE(form.doubtful(QStringLiteral("EDIT_PASS_NO")));
    EXPECT_FALSE(form.doubtful(QStringLiteral("EDIT_SOYADI")));

    IdentityForm other;
    MrzParser otherParser(other, QStringLiteral("."), clock);
    ZoneReader right(other, tables, otherParser);
    QStringList read = misread;
    read[0] = QStringLiteral("IDBEL5904424415<<<<<<<<<<<<<<<");
    read[1] = QStringLiteral("6102021M2803124BEL610202093755");
    EXPECT_TRUE(right.parse(ZoneKind::classify(MrzKind::Belgian, read), read).verdict.valid());
    EXPECT_FALSE(other.anyDoubtful());
}

namespace {

// A passport's second line with every check digit computed.
QString passportLine2(const QString &number, const QString &birth, const QString &expiry,
                      const QString &personal = QStringLiteral("<<<<<<<<<<<<<<"))
{
    const auto digit = [](const QString &field) {
        return QString::number(ZoneChecks::checkDigit(field));
    };
    const QString n = number + digit(number), b = birth + digit(birth), e = expiry + digit(expiry);
    const QString p = personal + (personal.count(u'<') == personal.size() ? QStringLiteral("<")
                                                                          : digit(personal));
    return n + QStringLiteral("UTO") + b + QStringLiteral("F") + e + p + digit(n + b + e + p);
}

} // namespace

// A birth year that fits both centuries ("12" is 2012 or 1912 in 2026) takes
// the century the page prints beside the day; without one it is marked.
TEST(ZoneReader, ABirthCenturyTheZoneCannotGiveComesFromThePage)
{
    struct Case {
        const char *what;
        QString birth;
        SWords page;
        QString expected;
        bool marked;
    };
    const Case cases[] = {
        {"printed with the month's number",
         QStringLiteral("121212"),
         {wordAt(QStringLiteral("12.12.1912"), 400, 300, 80)},
         QStringLiteral("12.12.1912"),
         false},
        {"printed with the month's name",
         QStringLiteral("121203"),
         {wordAt(QStringLiteral("03 DEC/DÉC 2012"), 400, 300, 120)},
         QStringLiteral("03.12.2012"),
         false},
        {"an issue date in the same year is no birth date",
         QStringLiteral("121212"),
         {wordAt(QStringLiteral("05.06.2012"), 400, 300, 80)},
         QStringLiteral("12.12.2012"),
         true},
        {"no page printed", QStringLiteral("150101"), {}, QStringLiteral("01.01.2015"), true},
        {"a year only one century allows",
         QStringLiteral("820101"),
         {},
         QStringLiteral("01.01.1982"),
         false},
    };
    const ManualClock clock;
    const FieldTables tables;
    for (const Case &c : cases) {
        IdentityForm form;
        MrzParser parser(form, QStringLiteral("."), clock);
        ZoneReader reader(form, tables, parser);
        SWords page = c.page;
        page.append(line(QStringLiteral("P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<"), 700));
        page.append(line(
            passportLine2(QStringLiteral("L898902C3"), c.birth, QStringLiteral("300415")), 722));
        reader.read(MrzKind::Passport, page);
        EXPECT_EQ(form.text(QStringLiteral("EDIT_DOGUMTARIHI")), c.expected) << c.what;
        EXPECT_EQ(form.doubtful(QStringLiteral("EDIT_DOGUMTARIHI")), c.marked) << c.what;
    }
}

// The engine's doubts: a character whose rival fits nearly as well and that
// no check digit tells apart (an "S" for an "8" passes any check digit; an
// "O" for a "0" beside a "7" for a "Z" pass together; names have none) marks
// its box, naming both characters.
TEST(ZoneReader, UnsureCharactersNoCheckDigitSettlesAreMarked)
{
    const QString names = QStringLiteral("P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<");
    const QString second =
        passportLine2(QStringLiteral("L898902C3"), QStringLiteral("740812"),
                      QStringLiteral("300415"), QStringLiteral("ZE1842260<<<<<"));
    const auto at = [](int position, QChar rival, int length = 44) {
        QString doubts(length, u' ');
        doubts[position] = rival;
        return doubts;
    };
    struct Case {
        const char *what;
        QStringList doubts;
        QStringList marked;
        QString reason;
    };
    const QString none(44, u' ');
    const Case cases[] = {
        {"an 8 in the number that may be an S",
         {none, at(3, u'S')},
         {QStringLiteral("EDIT_PASS_NO")},
         QStringLiteral("8 / S")},
        {"a 0 in the personal number that may be an O",
         {none, at(36, u'O')},
         {QStringLiteral("EDIT_PASS_IDNO")},
         QStringLiteral("0 / O")},
        {"a surname letter",
         {at(9, u'D'), none},
         {QStringLiteral("EDIT_SOYADI")},
         QStringLiteral("S / D")},
        {"a given name letter",
         {at(16, u'H'), none},
         {QStringLiteral("EDIT_ADI")},
         QStringLiteral("N / H")},
        {"no doubt", {none, none}, {}, QString()},
    };
    const ManualClock clock;
    const FieldTables tables;
    for (const Case &c : cases) {
        IdentityForm form;
        MrzParser parser(form, QStringLiteral("."), clock);
        ZoneReader reader(form, tables, parser);
        reader.setZoneDoubts(c.doubts);
        const ZoneOutcome outcome =
            reader.read(MrzKind::Passport, {line(names, 700), line(second, 722)});
        EXPECT_TRUE(outcome.verdict.valid()) << c.what;
        EXPECT_EQ(form.doubtfulBoxes(), c.marked) << c.what;
        for (const QString &box : c.marked)
            EXPECT_TRUE(form.doubtReason(box).contains(c.reason))
                << c.what << ": " << form.doubtReason(box).toStdString();
    }
}

// Letters that look like digits between a number's digits may pass its
// check digit in pairs that cancel: the number is marked, naming them.
TEST(ZoneReader, LookAlikeLettersAmongANumbersDigitsAreMarked)
{
    struct Case {
        QString number;
        QString reason; // empty: not marked
    };
    const Case cases[] = {
        {QStringLiteral("UZ7O9391Z"), QStringLiteral("O / 0, Z / 2")},
        {QStringLiteral("979DO9362"), QStringLiteral("D / 0, O / 0")},
        {QStringLiteral("L898902C3"), QString()},
        {QStringLiteral("ZE1842268"), QString()},
        {QStringLiteral("ZO0096839"), QString()},
        // Look-alikes at the ends, three or more of them.
        {QStringLiteral("ODAZDD697"), QStringLiteral("O / 0, D / 0, Z / 2")},
        {QStringLiteral("S94416SDZ"), QStringLiteral("S / 5, D / 0, Z / 2")},
    };
    const ManualClock clock;
    const FieldTables tables;
    for (const Case &c : cases) {
        IdentityForm form;
        MrzParser parser(form, QStringLiteral("."), clock);
        ZoneReader reader(form, tables, parser);
        const SWords page = {
            line(QStringLiteral("P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<"), 700),
            line(passportLine2(c.number, QStringLiteral("740812"), QStringLiteral("300415")), 722)};
        EXPECT_TRUE(reader.read(MrzKind::Passport, page).verdict.valid()) << c.number.toStdString();
        EXPECT_EQ(form.doubtful(QStringLiteral("EDIT_PASS_NO")), !c.reason.isEmpty())
            << c.number.toStdString();
        if (!c.reason.isEmpty()) {
            EXPECT_TRUE(form.doubtReason(QStringLiteral("EDIT_PASS_NO")).endsWith(c.reason))
                << form.doubtReason(QStringLiteral("EDIT_PASS_NO")).toStdString();
        }
    }
}

// Two lines of 36 are not always the ICAO zone: the older French card prints
// a number of twelve, the given names where the dates would stand and a
// digit over both lines. Such a page is a card of unknown layout, not a
// two-line card read by positions it does not follow; an ICAO zone of the
// size keeps its kind with check digits misread, or with a date's digits
// read as their look-alike letters or as another day.
TEST(ZoneReader, ATwoLineZoneOfItsOwnLayoutIsNoZoneDocument)
{
    const ManualClock clock;
    const FieldTables tables;
    const QString rou1 = QStringLiteral("I<ROUPOPESCU<<MARIA<<<<<<<<<<<<<<<<<");
    const struct {
        const char *what;
        QString line1, line2;
        bool followsFormat;
    } cases[] = {
        {"old French card", QStringLiteral("IDFRARICHARD<<<<<<<<<<<<<<<<<<487735"),
         QStringLiteral("0905487666214ADAM<<<<<<<<<<9609200M8"), false},
        {"old French card, long given names",
         QStringLiteral("IDFRATHOMAS<<<<<<<<<<<<<<<<<<<897928"),
         QStringLiteral("0805897886267JEAN<<PIERRE<<9705010M8"), false},
        {"ICAO card", rou1, QStringLiteral("AB12345671ROU7504127F290101912345674"), true},
        {"ICAO card, number's digit misread", rou1,
         QStringLiteral("AB12345691ROU7504127F290101912345674"), true},
        {"ICAO card, birth and expiry misread", rou1,
         QStringLiteral("AB12345671ROU75O4127F2901O1912345674"), true},
        {"ICAO card, three digits misread", rou1,
         QStringLiteral("AB12345631ROU7504137F290101912345674"), true},
        {"ICAO card, a worn print's dates misread", rou1,
         QStringLiteral("AB12345671ROU75O4667F2SO1O1912345674"), true},
        {"old card, two digits holding by chance",
         QStringLiteral("IDFRAMARTIN<<<<<<<<<<<<<<<<<<<DOSDAB"),
         QStringLiteral("1Z046OS617SGS44PH46L<<<<<<<9AT2301M1"), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList lines = {c.line1, c.line2};
        EXPECT_EQ(ZoneChecks::followsFormat(ZoneFormat::TD2, false, lines), c.followsFormat);

        const SWords page = {wordAt(QStringLiteral("IDENTITY CARD"), 310, 40, 120),
                             wordAt(QStringLiteral("SURNAME"), 260, 98, 60),
                             wordAt(QStringLiteral("GIVEN NAMES"), 260, 141, 60),
                             line(c.line1, 372), line(c.line2, 394)};
        IdentityForm form;
        const DocumentRecognizer recognizer(form, tables, QStringLiteral("."), clock, {});
        // The tables alone take any such page for the two-line layout.
        ASSERT_EQ(DocumentDecision::decide(tables, page, QString(), 0).branch,
                  DocumentDecision::Branch::German);
        const DocumentDecision d = recognizer.decide(page, QString(), 0);
        EXPECT_EQ(d.branch, c.followsFormat ? DocumentDecision::Branch::German
                                            : DocumentDecision::Branch::Unknown);
        // A card is there all the same: for a template, not refused as an empty page,
        // also when its zone's lines are all that was read and the tables scored low.
        EXPECT_FALSE(d.foundNoDocument(0.65));
        if (!c.followsFormat) {
            const SWords linesAlone = {page[3], page[4]};
            const DocumentDecision faint = recognizer.decide(linesAlone, QString(), 1.0);
            EXPECT_EQ(faint.branch, DocumentDecision::Branch::Unknown);
            EXPECT_FALSE(faint.foundNoDocument(1.0));
        }
        EXPECT_FALSE(form.anyDoubtful());
        EXPECT_EQ(form.text(QStringLiteral("EDIT_PASS_NO")), QString());
    }
}
