#include "HotelFixture.h"

#include "hotel/HotelConnection.h"
#include "ProcessRunner.h"
#include "core/SettingsStore.h"
#include "TestText.h"

#include <QFileInfo>
#include <QProcess>

using ProcessRunner::cli;

class HotelCliTest : public HotelFixture
{
protected:
    void SetUp() override
    {
        HotelFixture::SetUp();
        if (IsSkipped())
            return;
        HotelConnection(nullptr).setConnectionString(hotel->connectionString());
    }
};

TEST_P(HotelCliTest, ListsTransfersAndChecksIn)
{
    const Reservation person =
        addReservation(7, s("101"), s("R"), s("2026-03-14 00:00:00"), s("AYSE"), s("KAYA"));
    addReservation(8, s("102"), s("I"), s("2026-03-14 00:00:00"), s("ALI"), s("DEMIR"));
    const qint64 id = identityRecord({{s("ADI"), s("AYŞE")}, {s("SOYADI"), s("KAYA")}});
    store.reset();
    database.reset();

    // A header row names the hotel's columns; --no-header leaves only the rows.
    ProcessRunner::Result listed = cli({s("hotel-list"), s("--date"), s("14.03.2026")});
    ASSERT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    QStringList lines = listed.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << listed.out.toStdString();
    EXPECT_EQ(lines[0],
              s("ODANO\tSIRA\tAD\tSOYAD\tKNO\tDURUM\tCITARIHI\tCOUTTARIHI\tREZKISIID\tMID"));
    EXPECT_TRUE(lines[1].startsWith(s("101\t1\tAYSE\tKAYA\t7\tR\t2026-03-14 00:00:00")));
    EXPECT_EQ(lines[1].split(QLatin1Char('\t')).size(), lines[0].split(QLatin1Char('\t')).size());
    listed = cli({s("hotel-list"), s("--date"), s("14.03.2026"), s("--status"), QString(),
                  s("--no-header")});
    lines = listed.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << listed.err.toStdString();
    EXPECT_TRUE(lines[0].startsWith(s("101\t"))) << listed.out.toStdString();

    const QStringList transferArgs = {s("hotel-transfer"), QString::number(id), person.personId};
    ProcessRunner::Result declined = cli(transferArgs);
    EXPECT_EQ(declined.exitCode, 1);
    EXPECT_TRUE(declined.err.contains(s("Aktarım İptal Edildi")));
    ProcessRunner::Result done = cli(transferArgs + QStringList{s("--yes")});
    ASSERT_EQ(done.exitCode, 0) << done.err.toStdString();
    EXPECT_EQ(done.out.trimmed(), s("500"));
    EXPECT_EQ(hotelScalar(s("SELECT AD FROM MISAFIR WHERE MID=500")).toString(), s("AYŞE"));

    ProcessRunner::Result checkIn = cli({s("checkin"), s("7")});
    EXPECT_EQ(checkIn.exitCode, 0) << checkIn.err.toStdString();
    EXPECT_EQ(hotelScalar(s("SELECT DURUM FROM RES WHERE KNO=7")).toString(), s("I"));
    checkIn = cli({s("checkin"), s("7")});
    EXPECT_EQ(checkIn.exitCode, 1);
    EXPECT_TRUE(checkIn.err.contains(s("Rezervasyon Durumu R Olmadan CheckIn Yapılamaz  !")));
    EXPECT_EQ(cli({s("checkin"), s("yedi")}).exitCode, 2);
}

TEST_P(HotelCliTest, RegcardWritesTheRecordsCardAsPdf)
{
    const qint64 id = identityRecord({{s("ADI"), s("AYŞE")},
                                      {s("SOYADI"), s("O'NEIL")},
                                      {s("BELGETIPI"), s("KIMLIK")},
                                      {s("SERINO"), s("A01B23456")},
                                      {s("DOGUMYERI"), s("İZMİR")},
                                      {s("DOGUMTARIHI"), s("1990-05-17 00:00:00")}});
    store.reset();
    database.reset();
    const QString pdf = home.path() + s("/card.pdf");
    const ProcessRunner::Result done = cli({s("regcard"), QString::number(id), s("--pdf"), pdf});
    ASSERT_EQ(done.exitCode, 0) << done.err.toStdString();
    QProcess text;
    text.start(s("pdftotext"), {pdf, s("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString card = QString::fromUtf8(text.readAllStandardOutput());
    for (const char *expected :
         {"Registration Card", "KIMLIKTURU", "SERINO", "SOYADI", "ADI", "DOGUMYERI", "DOGUMTARIHI",
          "KIMLIK", "A01B23456", "O'NEIL", "AYŞE", "İZMİR", "17.05.1990"})
        EXPECT_TRUE(card.contains(s(expected))) << expected << "\n" << card.toStdString();
    EXPECT_TRUE(QFileInfo::exists(home.path() + s("/Forms/RegCard.json")));

    const ProcessRunner::Result missing = cli({s("regcard"), s("999999"), s("--pdf"), pdf});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(s("999999"))) << missing.err.toStdString();
    EXPECT_EQ(cli({s("regcard"), QString::number(id)}).exitCode, 2);
}

TEST_P(HotelCliTest, HotelCheckNamesMissingTablesColumnsAndTheCardCounter)
{
    const ProcessRunner::Result whole = cli({s("hotel-check")});
    ASSERT_EQ(whole.exitCode, 0) << whole.out.toStdString() << whole.err.toStdString();
    EXPECT_EQ(whole.out.trimmed().split(QLatin1Char('\n')),
              (QStringList{s("RES : tamam"), s("REZKISI : tamam"), s("MISAFIR : tamam"),
                           s("SAYACLAR : tamam"), s("PTARIH : tamam")}));

    // A hotel system of another version: a table gone, card columns gone, no
    // counter row for the guest cards.
    hotelSql(s("DROP TABLE PTARIH"));
    hotelSql(s("ALTER TABLE MISAFIR DROP COLUMN ULKE"));
    hotelSql(s("ALTER TABLE MISAFIR DROP COLUMN CINSIYETI"));
    hotelSql(s("DELETE FROM SAYACLAR WHERE TABLENAME = 'MISAFIR'"));
    hotel.reset();
    const ProcessRunner::Result lacking = cli({s("hotel-check")});
    EXPECT_EQ(lacking.exitCode, 1);
    EXPECT_EQ(
        lacking.out.trimmed().split(QLatin1Char('\n')),
        (QStringList{s("RES : tamam"), s("REZKISI : tamam"),
                     s("MISAFIR : eksik sütunlar : ULKE, CINSIYETI"),
                     s("SAYACLAR : TABLENAME = 'MISAFIR' satırı yok"), s("PTARIH : tablo yok")}))
        << lacking.err.toStdString();
    EXPECT_EQ(cli({s("hotel-check"), s("fazla")}).exitCode, 2);

    // The same report for an administrator who reads English.
    WriteSetting(kSettingsBase, s("Common"), s("Dil"), s("English"));
    const ProcessRunner::Result english = cli({s("hotel-check")});
    EXPECT_EQ(english.exitCode, 1);
    EXPECT_EQ(english.out.trimmed().split(QLatin1Char('\n')),
              (QStringList{s("RES : ok"), s("REZKISI : ok"),
                           s("MISAFIR : missing columns : ULKE, CINSIYETI"),
                           s("SAYACLAR : TABLENAME = 'MISAFIR' row missing"),
                           s("PTARIH : table missing")}))
        << english.err.toStdString();
    const ProcessRunner::Result usage = cli({s("hotel-check"), s("fazla")});
    EXPECT_TRUE(usage.err.contains(s("Too many arguments\nUsage: vesikon-cli hotel-check")))
        << usage.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Backends, HotelCliTest,
                         ::testing::Values(Backend::SQLite, Backend::PostgreSQL), backendName);
