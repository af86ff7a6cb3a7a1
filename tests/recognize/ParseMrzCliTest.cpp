#include "ProcessRunner.h"
#include "TempHome.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

ProcessRunner::Result parseMrz(const QStringList &args)
{
    return ProcessRunner::run(ProcessRunner::program(QStringLiteral("vesikon-cli")),
                              QStringList{QStringLiteral("parse-mrz")} + args);
}

QJsonObject fieldsOf(const ProcessRunner::Result &r)
{
    return QJsonDocument::fromJson(r.out.toUtf8()).object();
}

} // namespace

// Zone lines of public specimen documents, with the fields printed on them.
TEST(ParseMrzCli, SpecimenZonesOfEachKind)
{
    TempHome home;
    struct Case {
        QStringList args;
        QList<std::pair<const char *, const char *>> fields;
    };
    const Case cases[] = {
        {{QStringLiteral("--kind"), QStringLiteral("PASS"),
          QStringLiteral("P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<"),
          QStringLiteral("L898902C36UTO7408122F1204159ZE184226B<<<<<10")},
         {{"SOYADI", "ERIKSSON"},
          {"ADI", "ANNA MARIA"},
          {"PASS_NO", "L898902C3"},
          {"PASS_UYRUK", "UTO"},
          {"DOGUMTARIHI", "12.08.1974"},
          {"PASS_CINSIYET", "F"},
          {"PASS_IDNO", "ZE184226B"},
          {"PASS_EXPIRE", "15.04.2012"}}},
        {{QStringLiteral("--kind"), QStringLiteral("PASS"),
          QStringLiteral("P<CZESPECIMEN<<VZOR<<<<<<<<<<<<<<<<<<<<<<<<<"),
          QStringLiteral("99003853<1CZE1101018M1207046110101111<<<<<94")},
         {{"SOYADI", "SPECIMEN"},
          {"ADI", "VZOR"},
          {"PASS_NO", "99003853"},
          {"PASS_UYRUK", "CZE"},
          {"DOGUMTARIHI", "01.01.2011"},
          {"PASS_CINSIYET", "M"},
          {"PASS_IDNO", "110101111"},
          {"PASS_EXPIRE", "04.07.2012"}}},
        {{QStringLiteral("--kind"), QStringLiteral("GER"),
          QStringLiteral("I<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<"),
          QStringLiteral("D231458907UTO7408122F1204159<<<<<<<6")},
         {{"SOYADI", "ERIKSSON"},
          {"ADI", "ANNA MARIA"},
          {"PASS_NO", "D23145890"},
          {"DOGUMTARIHI", "12.08.1974"},
          {"PASS_UYRUK", "DEU"}}},
        {{QStringLiteral("--kind"), QStringLiteral("BEL"),
          QStringLiteral("IAUSA0000000033LIN1044750079<<"),
          QStringLiteral("5808175F1004027COD<<<<<<<<<<<7"),
          QStringLiteral("SPECIMEN<<TEST<VOID<<<<<<<<<<<")},
         {{"PASS_NO", "000000003"},
          {"SOYADI", "SPECIMEN"},
          {"ADI", "TEST VOID"},
          {"DOGUMTARIHI", "17.08.1958"},
          {"PASS_EXPIRE", "02.04.2010"},
          {"PASS_CINSIYET", "F"},
          {"PASS_UYRUK", "BEL"}}},
    };
    for (const Case &c : cases) {
        const auto r = parseMrz(c.args);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        const QJsonObject fields = fieldsOf(r);
        EXPECT_EQ(fields.size(), c.fields.size()) << r.out.toStdString();
        for (const auto &[name, value] : c.fields)
            EXPECT_EQ(fields.value(QLatin1String(name)).toString(), QString::fromUtf8(value))
                << name << " in " << r.out.toStdString();
    }
}

TEST(ParseMrzCli, DateSeparatorFromTheSettings)
{
    TempHome home;
    home.writeFile(QStringLiteral("Vesikon.Ini"), "[Common]\r\nTarih Ayiraci=/\r\n");
    const auto r = parseMrz({QStringLiteral("--kind"), QStringLiteral("PASS"),
                             QStringLiteral("P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<"),
                             QStringLiteral("L898902C36UTO7408122F1204159ZE184226B<<<<<10")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(fieldsOf(r).value(QLatin1String("DOGUMTARIHI")).toString(),
              QStringLiteral("12/08/1974"));
}

TEST(ParseMrzCli, BadUsage)
{
    TempHome home;
    const QStringList bad[] = {
        {},
        {QStringLiteral("A"), QStringLiteral("B")},
        {QStringLiteral("--kind"), QStringLiteral("XYZ"), QStringLiteral("A"), QStringLiteral("B")},
        {QStringLiteral("--kind"), QStringLiteral("PASS"), QStringLiteral("A")},
        {QStringLiteral("--kind"), QStringLiteral("PASS"), QStringLiteral("A"), QStringLiteral("B"),
         QStringLiteral("C")},
        {QStringLiteral("--kind"), QStringLiteral("BEL"), QStringLiteral("--strict"),
         QStringLiteral("A"), QStringLiteral("B")},
    };
    for (const QStringList &args : bad) {
        const auto r = parseMrz(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("parse-mrz --kind"))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
}
