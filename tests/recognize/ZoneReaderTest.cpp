#include "ZoneReader.h"
#include "FieldTables.h"
#include "IdentityForm.h"
#include "ManualClock.h"
#include "MrzParser.h"
#include "TestWords.h"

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
    int clears = 0;
    ZoneReader reader(form, tables, parser, [&] {
        ++clears;
        form.clear();
    });
    form.setText(QStringLiteral("EDIT_NKO_IL"), QStringLiteral("ANKARA"));

    const SWords page = {
        wordAt(QStringLiteral("REPUBLIKA HRVATSKA"), 300, 80, 120),
        wordAt(QStringLiteral("PUTOVNICA PASSPORT"), 300, 110, 120),
        // Blanks the recognition put into the zone are removed before alignment.
        line(QStringLiteral("P<HRVSPECIMEN<<SPECIMEN<<<<<<<<<<<<<<<<<<<<<"), 700),
        line(QStringLiteral("0070070071HRV 8212258F1407019<<<<<<<<<<<<<<06"), 722),
        wordAt(QStringLiteral("12.07.2004"), 500, 500, 40),
    };
    reader.read(MrzKind::Passport, page);

    EXPECT_EQ(clears, 1);
    EXPECT_EQ(form.text(QStringLiteral("EDIT_NKO_IL")), QString());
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
        ZoneReader reader(form, tables, parser, [&] { form.clear(); });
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
    ZoneReader reader(form, tables, parser, {});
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
    ZoneReader reader(form, tables, parser, {});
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
    ZoneReader reader(form, tables, parser, {});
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
    ZoneReader right(other, tables, otherParser, {});
    QStringList read = misread;
    read[0] = QStringLiteral("IDBEL5904424415<<<<<<<<<<<<<<<");
    read[1] = QStringLiteral("6102021M2803124BEL610202093755");
    EXPECT_TRUE(right.parse(ZoneKind::classify(MrzKind::Belgian, read), read).verdict.valid());
    EXPECT_FALSE(other.anyDoubtful());
}
