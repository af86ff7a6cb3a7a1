#include "recognize/MrzParser.h"
#include "core/IdentityForm.h"
#include "ManualClock.h"

#include <gtest/gtest.h>

namespace {

using Fields = QList<std::pair<const char *, QString>>;

void expectFields(const IdentityForm &form, const Fields &expected)
{
    for (const auto &[box, text] : expected)
        EXPECT_EQ(form.text(QString::fromLatin1(box)), text) << box;
}

class MrzParserTest : public ::testing::Test
{
protected:
    IdentityForm form;
    ManualClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 0))};
    MrzParser parser{form, QStringLiteral("."), clock};
};

} // namespace

TEST(MrzNames, splitName)
{
    struct Case {
        QString field;
        QString surname;
        QString given;
    };
    const Case cases[] = {
        {QStringLiteral("ERIKSSON<<ANNA<MARIA<<<<<<<<"), QStringLiteral("ERIKSSON"),
         QStringLiteral("ANNA MARIA")},
        {QStringLiteral("POLKOWALSKA<KWIATKOWSKA<<JOANNA<<<"),
         QStringLiteral("POLKOWALSKA KWIATKOWSKA"), QStringLiteral("JOANNA")},
        // No "<<": everything but the last character is the surname.
        {QStringLiteral("ABCDEF"), QStringLiteral("ABCDE"), QStringLiteral("F")},
        {QStringLiteral("ESPANOLA<CARMEN<"), QStringLiteral("ESPANOLA CARMEN"), QString()},
        {QStringLiteral("SMITH<<<<<<<<"), QStringLiteral("SMITH"), QString()},
        {QStringLiteral("<<ANNA"), QString(), QStringLiteral("ANNA")},
        {QStringLiteral("MÜ_LER<<AN_A<<"), QStringLiteral("MÜ_LER"), QStringLiteral("AN_A")},
        {QStringLiteral("X"), QString(), QStringLiteral("X")},
        {QString(), QString(), QString()},
    };
    for (const Case &c : cases) {
        const MrzParser::Name n = MrzParser::splitName(c.field);
        EXPECT_EQ(n.surname, c.surname) << c.field.toStdString();
        EXPECT_EQ(n.givenNames, c.given) << c.field.toStdString();
    }
}

TEST(MrzDates, BirthCenturyFollowsTheClockAndExpiryLiesNearestToday)
{
    struct Case {
        QString yymmdd;
        int currentYear;
        QString birth;
        QString expiry;
    };
    const Case cases[] = {
        {QStringLiteral("200101"), 2026, QStringLiteral("01.01.2020"),
         QStringLiteral("01.01.2020")},
        {QStringLiteral("210315"), 2026, QStringLiteral("15.03.2021"),
         QStringLiteral("15.03.2021")},
        {QStringLiteral("260101"), 2026, QStringLiteral("01.01.2026"),
         QStringLiteral("01.01.2026")},
        {QStringLiteral("270101"), 2026, QStringLiteral("01.01.1927"),
         QStringLiteral("01.01.2027")},
        {QStringLiteral("000229"), 2026, QStringLiteral("29.02.2000"),
         QStringLiteral("29.02.2000")},
        // An expired visa of 1996, not one valid until 2096.
        {QStringLiteral("960223"), 2026, QStringLiteral("23.02.1996"),
         QStringLiteral("23.02.1996")},
        {QStringLiteral("750101"), 2026, QStringLiteral("01.01.1975"),
         QStringLiteral("01.01.2075")},
        {QStringLiteral("210315"), 2020, QStringLiteral("15.03.1921"),
         QStringLiteral("15.03.2021")},
        {QStringLiteral("200101"), 2020, QStringLiteral("01.01.2020"),
         QStringLiteral("01.01.2020")},
        // An unreadable year is taken as recent.
        {QStringLiteral("__0101"), 2026, QStringLiteral("01.01.20__"),
         QStringLiteral("01.01.20__")},
        // A date box holds digits: look-alikes are their digits, and what
        // cannot be made a date is left empty (its checks mark it).
        {QStringLiteral("O4O2O2"), 2026, QStringLiteral("02.02.2004"),
         QStringLiteral("02.02.2004")},
        {QStringLiteral("86O9O1"), 2026, QStringLiteral("01.09.1986"),
         QStringLiteral("01.09.1986")},
        {QStringLiteral("A10101"), 2026, QString(), QString()},
        {QStringLiteral("8601XK"), 2026, QString(), QString()},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(MrzParser::formatBirthDate(c.yymmdd, QStringLiteral("."), c.currentYear), c.birth)
            << c.yymmdd.toStdString() << " in " << c.currentYear;
        EXPECT_EQ(MrzParser::formatExpiryDate(c.yymmdd, QStringLiteral("."), c.currentYear),
                  c.expiry)
            << c.yymmdd.toStdString() << " in " << c.currentYear;
    }
    EXPECT_EQ(MrzParser::formatExpiryDate(QStringLiteral("120415"), QStringLiteral("/"), 2026),
              QStringLiteral("15/04/2012"));
}

TEST_F(MrzParserTest, PassportFromItsTwoLines)
{
    parser.placePassport(QStringLiteral("P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<"),
                         QStringLiteral("L898902C36UTO7408122F1204159ZE184226B<<<<<10"));
    expectFields(form, {{"EDIT_SOYADI", QStringLiteral("ERIKSSON")},
                        {"EDIT_ADI", QStringLiteral("ANNA MARIA")},
                        {"EDIT_PASS_NO", QStringLiteral("L898902C3")},
                        {"EDIT_PASS_UYRUK", QStringLiteral("UTO")},
                        {"EDIT_DOGUMTARIHI", QStringLiteral("12.08.1974")},
                        {"EDIT_PASS_CINSIYET", QStringLiteral("F")},
                        {"EDIT_PASS_IDNO", QStringLiteral("ZE184226B")},
                        {"EDIT_PASS_EXPIRE", QStringLiteral("15.04.2012")}});
}

TEST_F(MrzParserTest, PassportBlanksFillerSexAndALostCharacter)
{
    // Blanks inside the lines are removed before the alignment; "<" as sex
    // gives an empty box; a character lost in the number shifts only the number.
    form.setText(QStringLiteral("EDIT_PASS_CINSIYET"), QStringLiteral("M"));
    parser.placePassport(QStringLiteral("P<D EUMUSTER MANN<<ERIKA<<<<<<<<<<<<<<<<<<<<<<"),
                         QStringLiteral("C01X00061D<<6408125<2010315<<<<<<<<<<<<<<<4"));
    expectFields(form, {{"EDIT_SOYADI", QStringLiteral("MUSTERMANN")},
                        {"EDIT_ADI", QStringLiteral("ERIKA")},
                        {"EDIT_PASS_NO", QStringLiteral("_C01X0006")},
                        {"EDIT_PASS_UYRUK", QStringLiteral("D")},
                        {"EDIT_DOGUMTARIHI", QStringLiteral("12.08.1964")},
                        {"EDIT_PASS_CINSIYET", QString()},
                        {"EDIT_PASS_IDNO", QString()},
                        {"EDIT_PASS_EXPIRE", QStringLiteral("31.10.2020")}});
}

TEST_F(MrzParserTest, EmptyPassportLinesGiveUnderscoreFields)
{
    MrzParser slashes(form, QStringLiteral("/"), clock);
    slashes.placePassport(QString(), QString());
    expectFields(form, {{"EDIT_SOYADI", QString(38, u'_')},
                        {"EDIT_ADI", QStringLiteral("_")},
                        {"EDIT_PASS_NO", QStringLiteral("_________")},
                        {"EDIT_PASS_UYRUK", QStringLiteral("___")},
                        {"EDIT_DOGUMTARIHI", QStringLiteral("__/__/20__")},
                        {"EDIT_PASS_CINSIYET", QStringLiteral("_")},
                        {"EDIT_PASS_IDNO", QString(14, u'_')},
                        {"EDIT_PASS_EXPIRE", QStringLiteral("__/__/20__")}});
}

TEST_F(MrzParserTest, GermanCard)
{
    form.setText(QStringLiteral("EDIT_PASS_EXPIRE"), QStringLiteral("keep"));
    parser.placeGermanId(QStringLiteral("IDD<<MUSTERMANN<<ERIKA<<<<<<<<<<<<<<"),
                         QStringLiteral("1220001297D<<6408125<1010315<<<<<<<4"));
    expectFields(form, {{"EDIT_SOYADI", QStringLiteral("MUSTERMANN")},
                        {"EDIT_ADI", QStringLiteral("ERIKA")},
                        {"EDIT_PASS_NO", QStringLiteral("122000129")},
                        {"EDIT_DOGUMTARIHI", QStringLiteral("12.08.1964")},
                        {"EDIT_PASS_UYRUK", QStringLiteral("DEU")},
                        {"EDIT_PASS_EXPIRE", QStringLiteral("keep")},
                        {"EDIT_PASS_CINSIYET", QString()}});
}

TEST_F(MrzParserTest, BelgianCardAndItsSexPosition)
{
    const QString line1 = QStringLiteral("IDBEL590330101085020100200<<<<");
    const QString line3 = QStringLiteral("VAN<DER<VELDEN<<MARIE<ANNE<<<<");
    struct Case {
        QString line2;
        QString sex;
    };
    const Case cases[] = {
        {QStringLiteral("8502014F2011223BEL850201001254"), QStringLiteral("F")},
        {QStringLiteral("8502014M2011223BEL850201001254"), QStringLiteral("M")},
        {QStringLiteral("8502014<2011223BEL850201001254"), QStringLiteral("was")},
        {QStringLiteral("850201472011223BEL850201001254"), QStringLiteral("was")},
    };
    for (const Case &c : cases) {
        form.setText(QStringLiteral("EDIT_PASS_CINSIYET"), QStringLiteral("was"));
        parser.placeBelgianId(line1, c.line2, line3);
        expectFields(form, {{"EDIT_PASS_NO", QStringLiteral("590330101")},
                            {"EDIT_SOYADI", QStringLiteral("VAN DER VELDEN")},
                            {"EDIT_ADI", QStringLiteral("MARIE ANNE")},
                            {"EDIT_DOGUMTARIHI", QStringLiteral("01.02.1985")},
                            {"EDIT_PASS_EXPIRE", QStringLiteral("22.11.2020")},
                            {"EDIT_PASS_CINSIYET", c.sex},
                            {"EDIT_PASS_UYRUK", QStringLiteral("BEL")}});
    }
}

TEST_F(MrzParserTest, KindsByCodeAndMissingLines)
{
    EXPECT_EQ(MrzParser::kindFromCode(QStringLiteral("PASS")), MrzKind::Passport);
    EXPECT_EQ(MrzParser::kindFromCode(QStringLiteral("GER")), MrzKind::German);
    EXPECT_EQ(MrzParser::kindFromCode(QStringLiteral("BEL")), MrzKind::Belgian);
    EXPECT_FALSE(MrzParser::kindFromCode(QStringLiteral("pass")).has_value());

    parser.parse(MrzKind::Belgian, {QStringLiteral("IDBEL590330101085020100200<<<<"),
                                    QStringLiteral("8502014F2011223BEL850201001254")});
    EXPECT_EQ(form.text(QStringLiteral("EDIT_SOYADI")), QString(29, u'_'));
    EXPECT_EQ(form.text(QStringLiteral("EDIT_ADI")), QStringLiteral("_"));
    EXPECT_EQ(form.text(QStringLiteral("EDIT_PASS_NO")), QStringLiteral("590330101"));
}

// Zones of public specimen documents: fields cut at their printed positions.
TEST_F(MrzParserTest, SpecimenZones)
{
    struct Case {
        MrzKind kind;
        QStringList lines;
        Fields fields;
    };
    const Case cases[] = {
        {MrzKind::Passport,
         {QStringLiteral("P<BDRMUSTERMANN<<ERIKA<<<<<<<<<<<<<<<<<<<<<<"),
          QStringLiteral("CA000000<4D<<6408125F1802212<<<<<<<<<<<<<<<6")},
         {{"EDIT_SOYADI", QStringLiteral("MUSTERMANN")},
          {"EDIT_ADI", QStringLiteral("ERIKA")},
          {"EDIT_PASS_NO", QStringLiteral("CA000000")},
          {"EDIT_PASS_UYRUK", QStringLiteral("D")},
          {"EDIT_DOGUMTARIHI", QStringLiteral("12.08.1964")},
          {"EDIT_PASS_CINSIYET", QStringLiteral("F")},
          {"EDIT_PASS_IDNO", QString()},
          {"EDIT_PASS_EXPIRE", QStringLiteral("21.02.2018")}}},
        {MrzKind::Passport,
         {QStringLiteral("P<GBRUNITED<KINGDOM<TWENTY<SIX<<JODIE<PIPPA<"),
          QStringLiteral("1071828900GBR8501178F1601312<<<<<<<<<<<<<<06")},
         {{"EDIT_SOYADI", QStringLiteral("UNITED KINGDOM TWENTY SIX")},
          {"EDIT_ADI", QStringLiteral("JODIE PIPPA")},
          {"EDIT_PASS_NO", QStringLiteral("107182890")},
          {"EDIT_DOGUMTARIHI", QStringLiteral("17.01.1985")},
          {"EDIT_PASS_EXPIRE", QStringLiteral("31.01.2016")}}},
        {MrzKind::Passport,
         {QStringLiteral("P<FINVIRTANEN<<MARIA<OLIVIA<<<<<<<<<<<<<<<<<"),
          QStringLiteral("XP82716024FIN7112214F1108213211271<426U<<<04")},
         {{"EDIT_SOYADI", QStringLiteral("VIRTANEN")},
          {"EDIT_ADI", QStringLiteral("MARIA OLIVIA")},
          {"EDIT_PASS_NO", QStringLiteral("XP8271602")},
          {"EDIT_PASS_IDNO", QStringLiteral("211271426U")},
          {"EDIT_DOGUMTARIHI", QStringLiteral("21.12.1971")}}},
        {MrzKind::German,
         {QStringLiteral("VCPOLKOWALSKA<KWIATKOWSKA<<BEATA<<<<"),
          QStringLiteral("PL00000008POL6002084F0505011<<<<<<<0")},
         {{"EDIT_SOYADI", QStringLiteral("KOWALSKA KWIATKOWSKA")},
          {"EDIT_ADI", QStringLiteral("BEATA")},
          {"EDIT_PASS_NO", QStringLiteral("PL0000000")},
          {"EDIT_DOGUMTARIHI", QStringLiteral("08.02.1960")}}},
        {MrzKind::Belgian,
         {QStringLiteral("I<SI<09999100180706966505468<<"),
          QStringLiteral("6606079F0807276SI<<<<<<<<<<<<0"),
          QStringLiteral("VZOREC<<TINA<<<<<<<<<<<<<<<<<<")},
         {{"EDIT_PASS_NO", QStringLiteral("099991001")},
          {"EDIT_SOYADI", QStringLiteral("VZOREC")},
          {"EDIT_ADI", QStringLiteral("TINA")},
          {"EDIT_DOGUMTARIHI", QStringLiteral("07.06.1966")},
          {"EDIT_PASS_EXPIRE", QStringLiteral("27.07.2008")},
          {"EDIT_PASS_CINSIYET", QStringLiteral("F")}}},
        {MrzKind::Belgian,
         {QStringLiteral("IDD<<T220001293<<<<<<<<<<<<<<<"),
          QStringLiteral("6408125<2010315D<<<<<<<<<<<<<4"),
          QStringLiteral("MUSTERMANN<<ERIKA<<<<<<<<<<<<<")},
         {{"EDIT_PASS_NO", QStringLiteral("T22000129")},
          {"EDIT_SOYADI", QStringLiteral("MUSTERMANN")},
          {"EDIT_DOGUMTARIHI", QStringLiteral("12.08.1964")},
          {"EDIT_PASS_EXPIRE", QStringLiteral("31.10.2020")},
          {"EDIT_PASS_CINSIYET", QStringLiteral("was")}}},
    };
    for (const Case &c : cases) {
        form.clear();
        form.setText(QStringLiteral("EDIT_PASS_CINSIYET"), QStringLiteral("was"));
        parser.parse(c.kind, c.lines);
        SCOPED_TRACE(c.lines.first().toStdString());
        expectFields(form, c.fields);
    }
}
