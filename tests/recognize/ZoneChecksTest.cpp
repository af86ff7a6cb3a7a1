#include "recognize/FieldTables.h"
#include "core/IdentityForm.h"
#include "ManualClock.h"
#include "recognize/MrzParser.h"
#include "session/RecognitionDriver.h"
#include "recognize/ZoneChecks.h"
#include "recognize/ZoneKind.h"
#include "recognize/ZoneReader.h"

#include <gtest/gtest.h>

namespace {

const QStringList passport = {QStringLiteral("P<LVABERZINA<<ANNA<<<<<<<<<<<<<<<<<<<<<<<<<<"),
                              QStringLiteral("LV12345678LVA9001011F300101912345678901<<<00")};
const QStringList card = {QStringLiteral("I<ESPBAA000589599999999R<<<<<<"),
                          QStringLiteral("8001014F3106017ESP<<<<<<<<<<<5"),
                          QStringLiteral("ESPANOLA<ESPANOLA<<CARMEN<<<<<")};
const QStringList twoLine = {QStringLiteral("I<ROUPOPESCU<<MARIA<<<<<<<<<<<<<<<<<"),
                             QStringLiteral("AB12345671ROU7504127F290101912345674")};

QStringList changed(QStringList lines, int line, int at, QChar to)
{
    lines[line][at] = to;
    return lines;
}

QStringList replaced(QStringList lines, int line, const QString &text)
{
    lines[line] = text;
    return lines;
}

QStringList doubtfulBoxes(const IdentityForm &form)
{
    QStringList names;
    for (const auto &b : form.boxes())
        if (b.doubtful)
            names.append(b.name.mid(5)); // less "EDIT_"
    names.sort();
    return names;
}

} // namespace

TEST(ZoneChecks, CheckDigitsOfTheStandard)
{
    EXPECT_EQ(ZoneChecks::checkDigit(QStringLiteral("L898902C3")), 6);
    EXPECT_EQ(ZoneChecks::checkDigit(QStringLiteral("740812")), 2);
    EXPECT_EQ(ZoneChecks::checkDigit(QStringLiteral("<<<<<<")), 0);
    EXPECT_EQ(ZoneChecks::checkDigit(QStringLiteral("74_812")), -1);
    EXPECT_TRUE(ZoneChecks::holds(QStringLiteral("<<<<"), u'<'));
    EXPECT_FALSE(ZoneChecks::holds(QStringLiteral("740812"), u'<'));
    EXPECT_TRUE(ZoneChecks::possibleDate(QStringLiteral("000229")));
    EXPECT_FALSE(ZoneChecks::possibleDate(QStringLiteral("010229")));
    EXPECT_FALSE(ZoneChecks::possibleDate(QStringLiteral("901301")));
    EXPECT_FALSE(ZoneChecks::possibleDate(QStringLiteral("9001O1")));
    EXPECT_TRUE(ZoneChecks::isStateCode(QStringLiteral("D<<")));
    EXPECT_FALSE(ZoneChecks::isStateCode(QStringLiteral("XYZ")));
}

// Each kind of fault marks the boxes it makes doubtful, and only those.
TEST(ZoneChecks, EachFailedCheckMarksItsBoxes)
{
    struct Case {
        const char *name;
        MrzKind layout;
        QStringList lines;
        QStringList marked;
    };
    const QStringList line2Boxes = {QStringLiteral("DOGUMTARIHI"), QStringLiteral("PASS_CINSIYET"),
                                    QStringLiteral("PASS_EXPIRE"), QStringLiteral("PASS_IDNO"),
                                    QStringLiteral("PASS_NO"),     QStringLiteral("PASS_UYRUK")};
    const Case cases[] = {
        {"whole passport", MrzKind::Passport, passport, {}},
        {"number", MrzKind::Passport, changed(passport, 1, 2, u'7'), {QStringLiteral("PASS_NO")}},
        {"birth date",
         MrzKind::Passport,
         changed(passport, 1, 14, u'8'),
         {QStringLiteral("DOGUMTARIHI")}},
        {"expiry",
         MrzKind::Passport,
         changed(passport, 1, 22, u'1'),
         {QStringLiteral("PASS_EXPIRE")}},
        {"optional data",
         MrzKind::Passport,
         changed(passport, 1, 30, u'8'),
         {QStringLiteral("PASS_IDNO")}},
        {"composite digit alone",
         MrzKind::Passport,
         changed(passport, 1, 43, u'5'),
         {QStringLiteral("PASS_IDNO")}},
        {"sex",
         MrzKind::Passport,
         changed(passport, 1, 20, u'K'),
         {QStringLiteral("PASS_CINSIYET")}},
        {"impossible date, digit holding",
         MrzKind::Passport,
         replaced(passport, 1, QStringLiteral("LV12345678LVA9013016F300101912345678901<<<08")),
         {QStringLiteral("DOGUMTARIHI")}},
        {"no state code",
         MrzKind::Passport,
         replaced(passport, 1, QStringLiteral("LV12345678XYZ9001011F300101912345678901<<<00")),
         {QStringLiteral("PASS_UYRUK")}},
        {"one filler too few", MrzKind::Passport,
         replaced(passport, 1, QStringLiteral("LV12345678LVA9001011F300101912345678901<<00")),
         line2Boxes},
        {"one filler too many in the name line",
         MrzKind::Passport,
         replaced(passport, 0, passport[0] + u'<'),
         {QStringLiteral("ADI"), QStringLiteral("SOYADI")}},
        {"whole card", MrzKind::Belgian, card, {}},
        {"card number", MrzKind::Belgian, changed(card, 0, 6, u'B'), {QStringLiteral("PASS_NO")}},
        {"card birth date",
         MrzKind::Belgian,
         changed(card, 1, 6, u'5'),
         {QStringLiteral("DOGUMTARIHI")}},
        {"card composite",
         MrzKind::Belgian,
         changed(card, 1, 29, u'6'),
         {QStringLiteral("PASS_IDNO")}},
        {"card name line short",
         MrzKind::Belgian,
         replaced(card, 2, QStringLiteral("ESPANOLA<ESPANOLA<<CARMEN<<<<")),
         {QStringLiteral("ADI"), QStringLiteral("SOYADI")}},
        {"two-line composite",
         MrzKind::German,
         changed(twoLine, 1, 35, u'1'),
         {QStringLiteral("PASS_IDNO")}},
        {"two-line expiry",
         MrzKind::German,
         changed(twoLine, 1, 27, u'2'),
         {QStringLiteral("PASS_EXPIRE")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        IdentityForm form;
        const ManualClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 0))};
        const FieldTables tables;
        MrzParser parser(form, QStringLiteral("."), clock);
        ZoneReader reader(form, tables, parser);
        const ZoneOutcome outcome = reader.parse(ZoneKind::classify(c.layout, c.lines), c.lines);
        EXPECT_EQ(doubtfulBoxes(form), c.marked);
        EXPECT_EQ(outcome.verdict.valid(), c.marked.isEmpty());
        for (const QString &box : c.marked)
            EXPECT_FALSE(outcome.verdict.fields.value(QStringLiteral("EDIT_") + box, true))
                << box.toStdString();
    }
}

TEST(ZoneChecks, TheClerksCorrectionDropsTheMarkAndAClearDropsAll)
{
    IdentityForm form;
    const ManualClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 0))};
    const FieldTables tables;
    MrzParser parser(form, QStringLiteral("."), clock);
    ZoneReader reader(form, tables, parser);
    const QStringList lines = changed(changed(passport, 1, 2, u'7'), 1, 14, u'8');
    reader.parse(ZoneKind::classify(MrzKind::Passport, lines), lines);
    ASSERT_TRUE(form.doubtful(QStringLiteral("EDIT_PASS_NO")));
    ASSERT_TRUE(form.anyDoubtful());

    form.setText(QStringLiteral("EDIT_PASS_NO"), QStringLiteral("LV1234567"));
    EXPECT_FALSE(form.doubtful(QStringLiteral("EDIT_PASS_NO")));
    EXPECT_TRUE(form.doubtful(QStringLiteral("EDIT_DOGUMTARIHI")));
    form.clear();
    EXPECT_FALSE(form.anyDoubtful());
}

TEST(ZoneChecks, AReadWithMarkedBoxesEndsDoubtful)
{
    EXPECT_EQ(RecognitionDriver::finalStatus(3500, 0.87, 0.65, true),
              QStringLiteral("Okuma şüpheli – işaretli alanları kontrol edin.  Süre : 00:00:03   "
                             "Score : 87 Min : 65"));
    EXPECT_EQ(RecognitionDriver::finalStatus(3500, 0.87, 0.65, false),
              QStringLiteral("Okuma tamamlandı.  Süre : 00:00:03   Score : 87 Min : 65"));
}
