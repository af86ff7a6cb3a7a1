#include "hotel/GuestCardMapping.h"
#include "hotel/GuestCardTransfer.h"
#include "store/ConnectionString.h"
#include "hotel/HotelConnectionForm.h"
#include "hotel/HotelStatements.h"
#include "hotel/ReservationList.h"
#include "TestText.h"

#include <gtest/gtest.h>

TEST(HotelStatementsTest, SqlServerTakesTheCounterInOneStatement)
{
    const SqlDialect server(SqlDialect::SqlServer);
    EXPECT_EQ(HotelStatements::takeCardNumber(server),
              s("UPDATE SAYACLAR SET SIRANO = ISNULL(SIRANO,0) + 1 OUTPUT deleted.SIRANO "
                "WHERE [TABLENAME] = 'MISAFIR'"));
    EXPECT_EQ(HotelStatements::widenImageColumns(server),
              (QStringList{s("ALTER TABLE MISAFIR ALTER COLUMN KIMLIKON NVARCHAR(250)"),
                           s("ALTER TABLE MISAFIR ALTER COLUMN KIMLIKARKA NVARCHAR(250)")}));
    EXPECT_EQ(HotelStatements::checkIn(),
              s("UPDATE RES SET DURUM='I' WHERE DURUM='R' AND COALESCE(ODANO,'')<>'' AND KNO=?"));
}

TEST(HotelStatementsTest, ListingKeepsEveryTypedValueOutOfTheText)
{
    ReservationFilter filter;
    filter.arrival = QDate(2026, 3, 14);
    filter.room = s("1");
    filter.name = s("D'AR");
    filter.surname = s("O'N_%");
    filter.status = s("R");
    const ReservationList::Statement listing =
        ReservationList::statement(filter, SqlDialect(SqlDialect::SqlServer));
    EXPECT_FALSE(listing.text.contains(s("D'AR")) || listing.text.contains(s("O'N")));
    EXPECT_EQ(listing.text.count(QLatin1Char('?')), 5);
    EXPECT_EQ(listing.values.mid(1), (QVariantList{s("1%"), s("D'AR%"), s("O'N!_!%%"), s("R")}));
    EXPECT_TRUE(listing.text.contains(
        s("UPPER(REPLACE(REPLACE(REPLACE(REZKISI.SOYAD COLLATE Turkish_100_CS_AS, N'i', N'I'), ")));
    EXPECT_TRUE(listing.text.contains(s("RES.ODANO LIKE ? ESCAPE '!'")));
    EXPECT_EQ(listing.values.first().toDateTime(), QDateTime(filter.arrival, QTime(0, 0)));
    EXPECT_TRUE(listing.text.endsWith(s("ORDER BY RES.ODANO, REZKISI.AD, REZKISI.SOYAD")));

    const ReservationList::Statement bare = ReservationList::statement(
        ReservationFilter{filter.arrival, {}, {}, {}, {}}, SqlDialect(SqlDialect::SqlServer));
    EXPECT_EQ(bare.values.size(), 1);
}

TEST(GuestCardMappingTest, SexCodesAreTranslatedExactly)
{
    const char *cases[][2] = {{"M", "E"}, {"F", "K"}, {"E", "E"}, {"K", "K"}, {"m", "m"}, {"", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(GuestCardMapping::sexCode(s(c[0])), s(c[1])) << c[0];
}

TEST(GuestCardMappingTest, NameLineJoinsPersonsInEitherOrder)
{
    const QList<QPair<QString, QString>> persons = {{s("AYSE"), s("KAYA")}, {s("ALI"), s("KAYA")}};
    EXPECT_EQ(GuestCardTransfer::nameLine(persons, true), s("KAYA AYSE / KAYA ALI"));
    EXPECT_EQ(GuestCardTransfer::nameLine(persons, false), s("AYSE KAYA / ALI KAYA"));
    EXPECT_EQ(GuestCardTransfer::nameLine({}, true), QString());
}

TEST(HotelConnectionFormTest, BuildsEachProvidersStringWithThePasswordKeptWhole)
{
    using P = HotelConnectionForm::Provider;
    struct Case {
        P provider;
        const char *server, *port, *database, *user, *password;
        const char *provider_, *serverKey, *serverValue, *databaseKey;
    } cases[] = {
        {P::SqlServer, "otel-srv", "1433", "PELINTA", "sa", "x;Provider=SQLite", "SQLOLEDB.1",
         "Data Source", "otel-srv,1433", "Initial Catalog"},
        {P::PostgreSql, "127.0.0.1", "5432", "otel", "clerk", "p a'ss", "PostgreSQL", "Server",
         "127.0.0.1", "Database"},
        {P::SqlServer, "otel-srv", "", "PELINTA", "", "", "SQLOLEDB.1", "Data Source", "otel-srv",
         "Initial Catalog"},
    };
    for (const Case &c : cases) {
        HotelConnectionForm form{c.provider,    s(c.server), s(c.port),
                                 s(c.database), s(c.user),   s(c.password)};
        const ConnectionString built = ConnectionString::parse(form.toConnectionString());
        SCOPED_TRACE(form.toConnectionString().toStdString());
        EXPECT_EQ(built.value(s("Provider")), s(c.provider_));
        EXPECT_EQ(built.value(s(c.serverKey)), s(c.serverValue));
        EXPECT_EQ(built.value(s(c.databaseKey)), s(c.database));
        EXPECT_EQ(built.password(), s(c.password));
        EXPECT_EQ(built.value(s("User ID")), s(c.user));
    }
    HotelConnectionForm file{P::SQLite,         QString(), QString(),
                             s("/srv/otel.db"), QString(), QString()};
    EXPECT_EQ(ConnectionString::parse(file.toConnectionString()).value(s("Data Source")),
              s("/srv/otel.db"));
    // Nothing to connect to: nothing is stored.
    const HotelConnectionForm noDatabase{P::SqlServer, s("srv"), {}, {}, {}, {}};
    const HotelConnectionForm noFile{P::SQLite, {}, {}, {}, {}, {}};
    EXPECT_TRUE(noDatabase.toConnectionString().isEmpty());
    EXPECT_TRUE(noFile.toConnectionString().isEmpty());
}
