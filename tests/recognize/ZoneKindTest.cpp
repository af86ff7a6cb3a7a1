#include "recognize/IcaoZoneParser.h"
#include "core/IdentityForm.h"
#include "ManualClock.h"
#include "recognize/MrzParser.h"
#include "recognize/TcIdentityNumber.h"
#include "recognize/FieldTables.h"
#include "recognize/ZoneKind.h"
#include "recognize/ZoneReader.h"

#include <gtest/gtest.h>

// Zones of made-up holders, their check digits computed.
namespace Zones {
const QStringList esp = {QStringLiteral("I<ESPBAA000589599999999R<<<<<<"),
                         QStringLiteral("8001014F3106017ESP<<<<<<<<<<<5"),
                         QStringLiteral("ESPANOLA<ESPANOLA<<CARMEN<<<<<")};
const QStringList bel = {QStringLiteral("IDBEL0000012348<<<<<<<<<<<<<<<"),
                         QStringLiteral("8503150M3001019BEL850315123453"),
                         QStringLiteral("PEETERS<<JAN<<<<<<<<<<<<<<<<<<")};
const QStringList deu1 = {QStringLiteral("IDD<<L01X00T471<<<<<<<<<<<<<<<"),
                          QStringLiteral("8308126F3107313D<<<<<<<<<<<<<6"),
                          QStringLiteral("MUSTERMANN<<ERIKA<<<<<<<<<<<<<")};
const QStringList tur = {QStringLiteral("I<TURA12B34567510000000146<<<<"),
                         QStringLiteral("9005237M3201015TUR<<<<<<<<<<<0"),
                         QStringLiteral("YILMAZ<<AHMET<CAN<<<<<<<<<<<<<")};
// The identity number's own check digits fail (the zone's digit holds).
const QStringList turBadNumber = {QStringLiteral("I<TURA12B34567512345678901<<<<"),
                                  QStringLiteral("9005237M3201015TUR<<<<<<<<<<<0"),
                                  QStringLiteral("YILMAZ<<AHMET<CAN<<<<<<<<<<<<<")};
const QStringList rou = {QStringLiteral("I<ROUPOPESCU<<MARIA<<<<<<<<<<<<<<<<<"),
                         QStringLiteral("AB12345671ROU7504127F290101912345674")};
const QStringList deu2 = {QStringLiteral("IDD<<MUSTERMANN<<ERIKA<<<<<<<<<<<<<<"),
                          QStringLiteral("1234567897D<<6408125<2010315<<<<<<<6")};
const QStringList tur2 = {QStringLiteral("I<TURYILMAZ<<AYSE<<<<<<<<<<<<<<<<<<<"),
                          QStringLiteral("A123456784TUR9102033F3102031<<<<<<<8")};
const QStringList visaB = {QStringLiteral("V<POLKOWALSKI<<JAN<<<<<<<<<<<<<<<<<<"),
                           QStringLiteral("PL12345676UKR8801018M2706306<<<<<<<<")};
const QStringList visaA = {QStringLiteral("V<USASMITH<<JOHN<<<<<<<<<<<<<<<<<<<<<<<<<<<<"),
                           QStringLiteral("1234567897GBR7001017M2801016<<<<<<<<<<<<<<<<")};
const QStringList lva = {QStringLiteral("P<LVABERZINA<<ANNA<<<<<<<<<<<<<<<<<<<<<<<<<<"),
                         QStringLiteral("LV12345678LVA9001011F300101912345678901<<<00")};
} // namespace Zones

namespace {

struct Reading {
    IdentityForm form;
    ManualClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 0))};
    FieldTables tables;
    MrzParser parser{form, QStringLiteral("."), clock};
    ZoneReader reader{form, tables, parser};

    ZoneOutcome read(MrzKind layout, const QStringList &lines)
    {
        return reader.parse(ZoneKind::classify(layout, lines), lines);
    }
    QString text(const char *box) const { return form.text(QString::fromLatin1(box)); }
    QStringList doubtful() const
    {
        QStringList names;
        for (const auto &b : form.boxes())
            if (b.doubtful)
                names.append(b.name);
        names.sort();
        return names;
    }
};

} // namespace

TEST(ZoneKind, FormatAndIssuingStateNameTheDocument)
{
    struct Case {
        const char *name;
        MrzKind layout;
        QStringList lines;
        const char *type;
        ZoneFormat format;
    };
    const Case cases[] = {
        {"passport", MrzKind::Passport, Zones::lva, "PASAPORT", ZoneFormat::TD3},
        {"large visa", MrzKind::Passport, Zones::visaA, "Vize", ZoneFormat::TD3},
        {"small visa", MrzKind::German, Zones::visaB, "Vize", ZoneFormat::TD2},
        {"old German card", MrzKind::German, Zones::deu2, "Alman Kimliği", ZoneFormat::TD2},
        {"two-line card, another state", MrzKind::German, Zones::rou, "Kimlik Kartı",
         ZoneFormat::TD2},
        {"two-line Turkish card", MrzKind::German, Zones::tur2, "T.C. Kimlik Kartı",
         ZoneFormat::TD2},
        {"Belgian card", MrzKind::Belgian, Zones::bel, "Belçika Kimliği", ZoneFormat::TD1},
        {"today's German card", MrzKind::Belgian, Zones::deu1, "Alman Kimliği", ZoneFormat::TD1},
        {"new Turkish card", MrzKind::Belgian, Zones::tur, "T.C. Kimlik Kartı", ZoneFormat::TD1},
        {"three-line card, another state", MrzKind::Belgian, Zones::esp, "Kimlik Kartı",
         ZoneFormat::TD1},
        // No state to be read: the layout the tables chose stands.
        {"no lines, three", MrzKind::Belgian, {}, "Belçika Kimliği", ZoneFormat::TD1},
        {"no lines, two", MrzKind::German, {}, "Alman Kimliği", ZoneFormat::TD2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ZoneKind kind = ZoneKind::classify(c.layout, c.lines);
        EXPECT_EQ(ZoneKind::typeText(kind.kind), QString::fromUtf8(c.type));
        EXPECT_EQ(kind.format, c.format);
    }
}

TEST(ZoneKind, NewKindsComeAfterTheOriginalOnes)
{
    // Positions sent to other programs must keep their meaning.
    EXPECT_EQ(int(ZoneKind::Kind::Passport), 0);
    EXPECT_EQ(int(ZoneKind::Kind::German), 1);
    EXPECT_EQ(int(ZoneKind::Kind::Belgian), 2);
}

TEST(IcaoZoneParser, CutsCardsAndVisasByTheStandardPositions)
{
    using Fields = QList<std::pair<const char *, const char *>>;
    struct Case {
        const char *name;
        MrzKind layout;
        QStringList lines;
        Fields fields;
    };
    const Case cases[] = {
        {"Spanish card",
         MrzKind::Belgian,
         Zones::esp,
         {{"EDIT_PASS_NO", "BAA000589"},
          {"EDIT_PASS_UYRUK", "ESP"},
          {"EDIT_DOGUMTARIHI", "01.01.1980"},
          {"EDIT_PASS_CINSIYET", "F"},
          {"EDIT_PASS_EXPIRE", "01.06.2031"},
          {"EDIT_PASS_IDNO", "99999999R"},
          {"EDIT_SOYADI", "ESPANOLA ESPANOLA"},
          {"EDIT_ADI", "CARMEN"}}},
        {"today's German card",
         MrzKind::Belgian,
         Zones::deu1,
         {{"EDIT_PASS_NO", "L01X00T47"},
          {"EDIT_PASS_UYRUK", "DEU"},
          {"EDIT_DOGUMTARIHI", "12.08.1983"},
          {"EDIT_PASS_EXPIRE", "31.07.2031"},
          {"EDIT_SOYADI", "MUSTERMANN"},
          {"EDIT_ADI", "ERIKA"}}},
        {"Romanian card",
         MrzKind::German,
         Zones::rou,
         {{"EDIT_PASS_NO", "AB1234567"},
          {"EDIT_PASS_UYRUK", "ROU"},
          {"EDIT_DOGUMTARIHI", "12.04.1975"},
          {"EDIT_PASS_CINSIYET", "F"},
          {"EDIT_PASS_EXPIRE", "01.01.2029"},
          {"EDIT_PASS_IDNO", "1234567"},
          {"EDIT_SOYADI", "POPESCU"},
          {"EDIT_ADI", "MARIA"}}},
        {"small visa",
         MrzKind::German,
         Zones::visaB,
         {{"EDIT_PASS_NO", "PL1234567"},
          {"EDIT_PASS_UYRUK", "UKR"},
          {"EDIT_DOGUMTARIHI", "01.01.1988"},
          {"EDIT_PASS_CINSIYET", "M"},
          {"EDIT_PASS_EXPIRE", "30.06.2027"},
          {"EDIT_PASS_IDNO", ""},
          {"EDIT_SOYADI", "KOWALSKI"},
          {"EDIT_ADI", "JAN"}}},
        {"large visa",
         MrzKind::Passport,
         Zones::visaA,
         {{"EDIT_PASS_NO", "123456789"},
          {"EDIT_PASS_UYRUK", "GBR"},
          {"EDIT_SOYADI", "SMITH"},
          {"EDIT_ADI", "JOHN"}}},
        {"new Turkish card",
         MrzKind::Belgian,
         Zones::tur,
         {{"EDIT_TCNO", "10000000146"},
          {"EDIT_PASS_NO", "A12B34567"},
          {"EDIT_PASS_UYRUK", "TUR"},
          {"EDIT_DOGUMTARIHI", "23.05.1990"},
          {"EDIT_PASS_CINSIYET", "M"},
          {"EDIT_PASS_EXPIRE", "01.01.2032"},
          {"EDIT_SOYADI", "YILMAZ"},
          {"EDIT_ADI", "AHMET CAN"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Reading r;
        const ZoneOutcome outcome = r.read(c.layout, c.lines);
        for (const auto &[box, value] : c.fields)
            EXPECT_EQ(r.text(box), QString::fromUtf8(value)) << box;
        EXPECT_TRUE(outcome.verdict.valid());
        EXPECT_EQ(r.doubtful(), QStringList());
    }
}

TEST(IcaoZoneParser, ALongCardNumberGoesOnIntoTheOptionalData)
{
    // "D23145890734" with its digit 9 after it; the check position holds "<".
    const QStringList lines = {QStringLiteral("I<NLDD23145890<7349<<<<<<<<<<<"),
                               QStringLiteral("7408122F1204159NLD<<<<<<<<<<<6"),
                               QStringLiteral("DE<BRUIJN<<WILLEKE<<<<<<<<<<<<")};
    Reading r;
    const ZoneOutcome outcome = r.read(MrzKind::Belgian, lines);
    EXPECT_EQ(r.text("EDIT_PASS_NO"), QStringLiteral("D23145890734"));
    EXPECT_FALSE(r.form.doubtful(QStringLiteral("EDIT_PASS_NO")));
    EXPECT_TRUE(outcome.verdict.fields.value(QStringLiteral("EDIT_PASS_NO")));
}

TEST(TurkishZone, TheIdentityNumberIsTakenOnlyWhenItsChecksumHolds)
{
    Reading good;
    good.read(MrzKind::Belgian, Zones::tur);
    EXPECT_EQ(good.text("EDIT_TCNO"), QStringLiteral("10000000146"));
    EXPECT_FALSE(good.form.doubtful(QStringLiteral("EDIT_TCNO")));

    Reading bad;
    const ZoneOutcome outcome = bad.read(MrzKind::Belgian, Zones::turBadNumber);
    EXPECT_EQ(bad.text("EDIT_TCNO"), QString());
    EXPECT_TRUE(bad.form.doubtful(QStringLiteral("EDIT_TCNO")));
    EXPECT_FALSE(outcome.verdict.valid());
}

TEST(TcIdentityNumber, ChecksBothDigitsAndTheLeadingZero)
{
    const std::pair<const char *, bool> cases[] = {
        {"10000000146", true},  {"12345678950", true},
        {"12345678901", false}, {"10000000147", false},
        {"00000000000", false}, {"1000000014", false},
        {"1000000014A", false}, {"", false},
    };
    for (const auto &[number, valid] : cases)
        EXPECT_EQ(TcIdentityNumber::isValid(QString::fromLatin1(number)), valid) << number;
}
