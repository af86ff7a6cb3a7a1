// The store's texts that need no database: connection strings, the SQL of
// each dialect (SQL Server cannot run here, so its statements are checked as
// text), the column rules, the row colours and the weekday folders.
#include "store/BoundedLogin.h"
#include "store/ConnectionString.h"
#include "store/DailyBackup.h"
#include "store/DatabaseConnection.h"
#include "core/EException.h"
#include "store/FormRecordMapping.h"
#include "core/IdentityForm.h"
#include "store/KimlikSchema.h"
#include "store/RecordList.h"
#include "store/SearchStatement.h"
#include "store/SqlDialect.h"
#include "TempHome.h"
#include "TestText.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>

TEST(ConnectionStringTest, ParsesQuotedValuesAndKeepsOrder)
{
    const ConnectionString c =
        ConnectionString::parse(s("Provider=PostgreSQL; Server = db1 "
                                  ";Password=\"a;b\"\"c\";Extended Properties=\"\";X={FreeTDS}"));
    EXPECT_EQ(c.value(s("provider")), s("PostgreSQL"));
    EXPECT_EQ(c.value(s("SERVER")), s("db1"));
    EXPECT_EQ(c.password(), s("a;b\"c"));
    EXPECT_EQ(c.value(s("Extended Properties")), QString());
    EXPECT_EQ(c.value(s("X")), s("{FreeTDS}"));
    // Written back and read again, it says the same.
    const ConnectionString again = ConnectionString::parse(c.toString());
    EXPECT_EQ(again.pairs(), c.pairs());
}

TEST(ConnectionStringTest, PasswordNeverShows)
{
    const ConnectionString c = ConnectionString::parse(
        s("Provider=SQLOLEDB.1;Data Source=h;User ID=sa;Password=Gizli123"));
    EXPECT_FALSE(c.redacted().contains(s("Gizli123")));
    EXPECT_TRUE(c.redacted().contains(s("Password=****")));
    EXPECT_FALSE(c.withoutPassword().toString().contains(s("Password")));
    EXPECT_EQ(ConnectionString::scrub(s("login failed: Gizli123 rejected"), c),
              s("login failed: **** rejected"));
    const ConnectionString odbc = ConnectionString::parse(s("Driver={FreeTDS};Server=h;PWD=xyz"));
    EXPECT_EQ(odbc.password(), s("xyz"));
}

TEST(SqlDialectTest, ProviderChoosesDialect)
{
    struct Case {
        const char *text;
        SqlDialect::Kind kind;
    } cases[] = {
        {"Provider=SQLite;Data Source=db/x.db", SqlDialect::Embedded},
        {"provider=sqlite;Data Source=db/x.db", SqlDialect::Embedded},
        {"Provider=PostgreSQL;Server=h", SqlDialect::PostgreSql},
        {"Provider=SQLOLEDB.1;Data Source=h", SqlDialect::SqlServer},
        {"Provider=MSOLEDBSQL;Data Source=h", SqlDialect::SqlServer},
        {"Provider=SQLNCLI11;Data Source=h", SqlDialect::SqlServer},
        {"Driver={FreeTDS};Server=h;Port=1433", SqlDialect::SqlServer},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SqlDialect::forConnection(ConnectionString::parse(s(c.text))).kind(), c.kind)
            << c.text;
}

TEST(SqlDialectTest, AccessStringIsRefusedWithTheWayOut)
{
    try {
        SqlDialect::forConnection(
            ConnectionString::parse(s("Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data "
                                      "Source=C:\\V\\db\\NOVRAKIMLIK.MDB")));
        FAIL() << "a Jet string was accepted";
    } catch (const EException &e) {
        EXPECT_TRUE(
            e.message().contains(s("Access (Jet) veritabanı dosyaları bu sistemde açılamaz")));
        EXPECT_TRUE(e.message().contains(s("Provider=SQLite")));
        EXPECT_TRUE(e.message().contains(s("NOVRAKIMLIK.MDB")));
    }
    EXPECT_THROW(SqlDialect::forConnection(ConnectionString::parse(s("Provider=Oracle;x=y"))),
                 EException);
}

TEST(SqlDialectTest, UpgradeStatementsPerDialect)
{
    const KimlikColumn &cep = *KimlikSchema::find(s("CEP"));
    const KimlikColumn &aktarildi = *KimlikSchema::find(s("AKTARILDI"));
    const KimlikColumn &id = *KimlikSchema::find(s("KIMLIKID"));
    const KimlikColumn &silindi = *KimlikSchema::find(s("SILINDI"));
    const KimlikColumn &tarih = *KimlikSchema::find(s("TARIH"));
    struct Case {
        SqlDialect::Kind kind;
        const char *cep, *aktarildi, *silindi, *tarih;
    } cases[] = {
        {SqlDialect::Embedded, "ALTER TABLE [KIMLIK] ADD CEP Text (20)",
         "ALTER TABLE [KIMLIK] ADD AKTARILDI INTEGER", "BIT", "DATETIME"},
        {SqlDialect::SqlServer, "ALTER TABLE [KIMLIK] ADD CEP NVarChar (20)",
         "ALTER TABLE [KIMLIK] ADD AKTARILDI INTEGER", "BIT", "DATETIME"},
        {SqlDialect::PostgreSql, "ALTER TABLE KIMLIK ADD CEP VarChar (20)",
         "ALTER TABLE KIMLIK ADD AKTARILDI INTEGER", "BOOLEAN", "TIMESTAMP"},
    };
    for (const Case &c : cases) {
        const SqlDialect d(c.kind);
        EXPECT_EQ(d.addColumnStatement(s("KIMLIK"), cep.name, *d.upgradeType(cep)), s(c.cep));
        EXPECT_EQ(d.addColumnStatement(s("KIMLIK"), aktarildi.name, *d.upgradeType(aktarildi)),
                  s(c.aktarildi));
        EXPECT_EQ(*d.upgradeType(silindi), s(c.silindi));
        EXPECT_EQ(*d.upgradeType(tarih), s(c.tarih));
        EXPECT_FALSE(d.upgradeType(id)) << "a counter cannot be added to a filled table";
    }
}

TEST(SqlDialectTest, SqlServerStatements)
{
    const SqlDialect d(SqlDialect::SqlServer);
    EXPECT_TRUE(d.isServer());
    EXPECT_EQ(d.notDeletedFilter(), s(" AND (ISNULL(SILINDI,0)=0)"));
    EXPECT_EQ(d.repairDeletedStatement(), s("UPDATE KIMLIK SET SILINDI=0 WHERE SILINDI IS NULL"));
    EXPECT_EQ(d.columnFixStatement(), s("ALTER TABLE KIMLIK ALTER COLUMN AKTARILDI INT "));
    EXPECT_EQ(d.insertStatement({s("ADI"), s("TARIH")}),
              s("INSERT INTO KIMLIK (ADI,TARIH) OUTPUT INSERTED.KIMLIKID VALUES (?,?)"));
    EXPECT_EQ(d.limitedSelect(s("ADI"), s("WHERE 1=1"), 5),
              s("SELECT TOP 5 ADI FROM KIMLIK WHERE 1=1"));
    const QString create = d.createTableStatement();
    EXPECT_TRUE(
        create.startsWith(s("IF OBJECT_ID(N'KIMLIK', N'U') IS NULL CREATE TABLE KIMLIK (")));
    EXPECT_TRUE(
        create.contains(s("KIMLIKID INT IDENTITY(1,1) PRIMARY KEY, BELGETIPI NVarChar (30)")));
    EXPECT_TRUE(create.contains(s("SILINDI BIT, PASS_NATIONALID NVarChar (50)")));
    EXPECT_EQ(d.createIndexStatements().first(),
              s("IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'IX_KIMLIK_TARIH') "
                "CREATE INDEX IX_KIMLIK_TARIH ON KIMLIK (TARIH)"));
    EXPECT_EQ(d.dateTimeValue(QDateTime(QDate(2011, 5, 14), QTime(0, 0))).typeId(),
              QMetaType::QDateTime);
}

// SQL Server cannot run here: the purge's own statements are checked as text.
TEST(SqlDialectTest, SqlServerDeletionMoments)
{
    const SqlDialect d(SqlDialect::SqlServer);
    EXPECT_EQ(d.deletedCondition(), s("(SILINDI=1)"));
    EXPECT_EQ(d.createDeletionStampsStatement(),
              s("IF OBJECT_ID(N'KIMLIK_SILINEN', N'U') IS NULL CREATE TABLE KIMLIK_SILINEN "
                "(KIMLIKID INTEGER PRIMARY KEY, SILINMEZAMANI DATETIME)"));
}

TEST(SqlDialectTest, SearchBindsEveryValue)
{
    SearchCriteria c;
    c.first = QDate(2011, 5, 1);
    c.last = QDate(2011, 5, 14);
    c.surname = s("O'Brien");
    c.passNo = s("U1");
    c.onlyPending = true;
    const SearchStatement server =
        SearchStatement::build(c, SqlDialect(SqlDialect::SqlServer), s("ADI"), 11);
    EXPECT_EQ(server.sql,
              s("SELECT TOP 11 ADI FROM KIMLIK WHERE TARIH BETWEEN ? AND ? AND "
                "UPPER(REPLACE(REPLACE(REPLACE(SOYADI COLLATE Turkish_100_CS_AS, N'i', N'I'), "
                "N'ı', N'I'), N'İ', N'I')) LIKE UPPER(REPLACE(REPLACE(REPLACE(? COLLATE "
                "Turkish_100_CS_AS, N'i', N'I'), N'ı', N'I'), N'İ', N'I')) ESCAPE '!' AND PASS_NO "
                "LIKE ? ESCAPE '!' AND AKTARILDI=0  AND (ISNULL(SILINDI,0)=0) "
                "ORDER BY TARIH DESC, KIMLIKID DESC"));
    ASSERT_EQ(server.values.size(), 4);
    EXPECT_EQ(server.values[2].toString(), s("%O'Brien%"));
    EXPECT_FALSE(server.sql.contains(s("O'Brien")));
    c.withDeleted = true;
    const SearchStatement pg =
        SearchStatement::build(c, SqlDialect(SqlDialect::PostgreSql), s("ADI"), 11);
    EXPECT_TRUE(pg.sql.contains(s("upper(translate(SOYADI, ")));
    EXPECT_TRUE(pg.sql.contains(s("PASS_NO ILIKE ? ESCAPE '!'")));
    EXPECT_FALSE(pg.sql.contains(s("SILINDI")));
    EXPECT_TRUE(pg.sql.endsWith(s(" LIMIT 11")));
    EXPECT_EQ(pg.values[0].toString(), s("2011-05-01 00:00:00"));
}

TEST(SqlDialectTest, LikeLiteralEscapesWildcardsPerDialect)
{
    struct Case {
        SqlDialect::Kind kind;
        const char *typed;
        const char *pattern;
    } cases[] = {
        {SqlDialect::Embedded, "%", "!%"},
        {SqlDialect::Embedded, "a_b", "a!_b"},
        {SqlDialect::Embedded, "50!%", "50!!!%"},
        {SqlDialect::Embedded, "[ab]", "[ab]"},
        {SqlDialect::PostgreSql, "%_", "!%!_"},
        {SqlDialect::PostgreSql, "\\x", "\\x"},
        {SqlDialect::PostgreSql, "[ab]", "[ab]"},
        {SqlDialect::SqlServer, "[ab]", "![ab]"},
        {SqlDialect::SqlServer, "a[^b]%", "a![^b]!%"},
        {SqlDialect::SqlServer, "ş_İ!", "ş!_İ!!"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SqlDialect(c.kind).likeLiteral(s(c.typed)), s(c.pattern)) << c.typed;
}

TEST(SqlDialectTest, FoldedConditionsWrapOnlyTheColumnAndTheValue)
{
    EXPECT_EQ(SqlDialect(SqlDialect::Embedded).foldedLikeCondition(s("ADI")),
              s("TRFOLD(ADI) LIKE TRFOLD(?) ESCAPE '!'"));
    EXPECT_EQ(SqlDialect(SqlDialect::SqlServer).foldedLikeCondition(s("ADI")),
              s("UPPER(REPLACE(REPLACE(REPLACE(ADI COLLATE Turkish_100_CS_AS, N'i', N'I'), N'ı', "
                "N'I'), N'İ', N'I')) LIKE UPPER(REPLACE(REPLACE(REPLACE(? COLLATE "
                "Turkish_100_CS_AS, N'i', N'I'), N'ı', N'I'), N'İ', N'I')) ESCAPE '!'"));
    const QString pg = SqlDialect(SqlDialect::PostgreSql).foldedLikeCondition(s("ADI"));
    EXPECT_EQ(pg, s("upper(translate(ADI, 'iıİçğöşüâîû', 'IIIÇĞÖŞÜÂÎÛ')) LIKE "
                    "upper(translate(?, 'iıİçğöşüâîû', 'IIIÇĞÖŞÜÂÎÛ')) ESCAPE '!'"));
    EXPECT_EQ(SqlDialect(SqlDialect::SqlServer).containsCondition(s("TCNO")),
              s("TCNO LIKE ? ESCAPE '!'"));
}

TEST(DatabaseConnectionTest, SqlServerStringsMapToFreeTds)
{
    struct Case {
        const char *in;
        const char *out;
    } cases[] = {
        {"Provider=SQLOLEDB.1;Password=p;Persist Security Info=True;User ID=sa;"
         "Initial Catalog=OTEL;Data Source=192.168.1.5,1444",
         "Driver={FreeTDS};Server=192.168.1.5;Port=1444;Database=OTEL;UID=sa;PWD=p;"
         "TDS_Version=7.4;ClientCharset=UTF-8"},
        {"Provider=MSOLEDBSQL;Data Source=srv;Initial Catalog=K;User ID=u;Password=a;b",
         "Driver={FreeTDS};Server=srv;Port=1433;Database=K;UID=u;PWD=a;TDS_Version=7.4;"
         "ClientCharset=UTF-8"},
        {"Provider=SQLNCLI11;Data Source=srv;Initial Catalog=K;User ID=u;Password=\"x;y\"",
         "Driver={FreeTDS};Server=srv;Port=1433;Database=K;UID=u;PWD={x;y};TDS_Version=7.4;"
         "ClientCharset=UTF-8"},
        {"Driver={ODBC Driver 18 for SQL Server};Server=s;UID=u;PWD=q",
         "Driver={ODBC Driver 18 for SQL Server};Server=s;UID=u;PWD=q"},
        // A raw FreeTDS string naming no protocol gets TDS 7.4 (no fall-back to
        // an old log-in that never times out); one that names it keeps it.
        {"Driver={FreeTDS};Server=s;Port=1433;UID=u;PWD=q",
         "Driver={FreeTDS};Server=s;Port=1433;UID=u;PWD=q;TDS_Version=7.4"},
        {"DRIVER=/usr/lib/x86_64-linux-gnu/odbc/libtdsodbc.so;Server=s;UID=u",
         "DRIVER=/usr/lib/x86_64-linux-gnu/odbc/libtdsodbc.so;Server=s;UID=u;TDS_Version=7.4"},
        {"Driver={FreeTDS};Server=s;tds_version=7.2;UID=u",
         "Driver={FreeTDS};Server=s;tds_version=7.2;UID=u"},
        // A named instance: its port is looked up, so none is given.
        {"Provider=SQLOLEDB.1;Data Source=OTELSRV\\SQLEXPRESS;Initial Catalog=OTEL;User ID=sa;"
         "Password=p",
         "Driver={FreeTDS};Server=OTELSRV\\SQLEXPRESS;Database=OTEL;UID=sa;PWD=p;"
         "TDS_Version=7.4;ClientCharset=UTF-8"},
        // An instance with its port: the port decides.
        {"Provider=SQLNCLI11;Data Source=10.0.0.9\\OTEL,49172;Initial Catalog=OTEL;User ID=sa;"
         "Password=p",
         "Driver={FreeTDS};Server=10.0.0.9;Port=49172;Database=OTEL;UID=sa;PWD=p;"
         "TDS_Version=7.4;ClientCharset=UTF-8"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DatabaseConnection::odbcStringFor(ConnectionString::parse(s(c.in))), s(c.out))
            << c.in;
}

TEST(DatabaseConnectionTest, WindowsLoginIsExplainedWhenTheConnectionFails)
{
    const char *windows[] = {"Integrated Security=SSPI", "Integrated Security=true",
                             "integrated security=Yes"};
    for (const char *login : windows) {
        const QString note = DatabaseConnection::windowsLoginNote(ConnectionString::parse(
            s("Provider=SQLOLEDB.1;Data Source=OTELSRV\\SQLEXPRESS;Initial Catalog=OTEL;") +
            s(login)));
        EXPECT_TRUE(note.contains(s("Linux'ta kullanılamaz"))) << login;
        EXPECT_TRUE(note.contains(s("User ID ve Password"))) << login;
    }
    EXPECT_TRUE(DatabaseConnection::windowsLoginNote(
                    ConnectionString::parse(s("Provider=SQLOLEDB.1;Data Source=s;User ID=u;"
                                              "Password=p;Integrated Security=False")))
                    .isEmpty());
}

TEST(DatabaseConnectionTest, RelativeEmbeddedPathIsInTheHomeFolder)
{
    TempHome home;
    EXPECT_EQ(DatabaseConnection::embeddedPath(
                  ConnectionString::parse(s("Provider=SQLite;Data Source=db/a.db"))),
              home.file(s("db/a.db")));
    EXPECT_EQ(DatabaseConnection::embeddedPath(
                  ConnectionString::parse(s("Provider=SQLite;Data Source=/x/y.db"))),
              s("/x/y.db"));
}

TEST(KimlikSchemaTest, DeclaresTheTableAndTheGrid)
{
    const QList<KimlikColumn> &all = KimlikSchema::columns();
    ASSERT_EQ(all.size(), 52);
    EXPECT_EQ(all.first().name, s("KIMLIKID"));
    EXPECT_EQ(all.last().name, s("AKTARILDI"));
    QSet<QString> declared, grid;
    for (const KimlikColumn &c : all)
        declared.insert(c.name);
    for (const QString &c : KimlikSchema::gridOrder())
        grid.insert(c);
    EXPECT_EQ(grid, declared);
    EXPECT_EQ(KimlikSchema::gridOrder().size(), 52);
    EXPECT_EQ(KimlikSchema::caption(s("SOYADI")), s("Soyadı"));
    EXPECT_EQ(KimlikSchema::caption(s("NKO_IL")), s("NKO_IL"));
    EXPECT_EQ(KimlikSchema::gridPixelWidth(s("TARIH")), 81);
    EXPECT_EQ(KimlikSchema::gridPixelWidth(s("ADI")), 0);
    EXPECT_EQ(KimlikSchema::gridPixelWidth(s("PASS_IDNO")), 90);
    EXPECT_EQ(KimlikSchema::find(s("medenihali"))->size, 1);
}

TEST(KimlikSchemaTest, BoxNameRule)
{
    const char *cases[][2] = {
        {"EDIT_TCNO", "TCNO"},
        {"EDIT_PASS_NO", "PASS_NO"},
        {"EDIT_NKO_IL", "NKO_IL"},
        {"Edit_ODANO", "ODANO"},
        {"EDIT_C_VERILISTARIHI", "C_VERILISTARIHI"},
        {"EDIT_KIMLIKID", "KIMLIKID"},
        {"EDIT_TELEFON", "TEL"},
        {"EDIT_PASS_LINE1", ""},
        {"EDIT_NULL", ""},
        {"EDIT_ONYUZ", "ONYUZ"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(KimlikSchema::columnForBox(s(c[0])), s(c[1])) << c[0];
}

TEST(RecordListTest, RowColours)
{
    const QColor red(255, 213, 213), green(208, 248, 199), grey(230, 230, 230);
    struct Case {
        bool deleted, pending, colour;
        int number;
        std::optional<QColor> expected;
    } cases[] = {
        {true, true, true, 2, red},
        {false, true, true, 1, green},
        {false, true, false, 1, std::nullopt},
        {false, true, false, 2, grey},
        {false, false, true, 3, std::nullopt},
        {false, false, true, 4, grey},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RecordList::rowBackground(c.deleted, c.pending, c.colour, c.number), c.expected);
}

TEST(RecordListTest, DisplayTexts)
{
    const QVariant stamp(s("2011-05-14 15:30:00"));
    EXPECT_EQ(RecordList::displayText(stamp, s("TARIH"), s(".")), s("14.05.2011"));
    EXPECT_EQ(RecordList::displayText(stamp, s("SAAT"), s(".")), s("15:30"));
    EXPECT_EQ(RecordList::displayText(stamp, s("CITARIHI"), s("/")), s("14/05/2011 15:30:00"));
    EXPECT_EQ(RecordList::displayText(QVariant(s("2011-05-14 00:00:00")), s("DOGUMTARIHI"), s(".")),
              s("14.05.2011"));
    EXPECT_EQ(RecordList::displayText(QVariant(), s("ADI"), s(".")), QString());
}

TEST(FormRecordMappingTest, BoxTextsBecomeColumnValues)
{
    IdentityForm form;
    form.setText(s("EDIT_MEDENIHALI"), s("EVLİ"));
    form.setText(s("EDIT_CITARIHI"), s("31.02.2011"));
    form.setText(s("EDIT_COUTTARIHI"), s("1.3.2011"));
    form.setText(s("EDIT_DOGUMTARIHI"), s("07.05.1980 13:45"));
    form.setText(s("EDIT_KIMLIKID"), s("17"));
    form.setText(s("EDIT_TELEFON"), s("0532 111 22 33"));
    form.setText(s("EDIT_PASS_LINE1"), s("P<TUR"));
    form.setText(s("EDIT_SOYADI"), s("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"));
    const auto values =
        FormRecordMapping::valuesFromForm(form, SqlDialect(SqlDialect::Embedded), s("."));
    QHash<QString, QVariant> byColumn;
    for (const auto &v : values)
        byColumn.insert(v.column, v.value);
    EXPECT_EQ(byColumn.value(s("MEDENIHALI")).toString(), s("E"));
    EXPECT_FALSE(byColumn.contains(s("CITARIHI"))) << "an impossible date leaves the column alone";
    EXPECT_EQ(byColumn.value(s("COUTTARIHI")).toString(), s("2011-03-01 00:00:00"));
    EXPECT_EQ(byColumn.value(s("DOGUMTARIHI")).toString(), s("1980-05-07 13:45:00"));
    EXPECT_FALSE(byColumn.contains(s("KIMLIKID")));
    EXPECT_EQ(byColumn.value(s("TEL")).toString(), s("0532 111 22 33"));
    // Kept whole: a cut name would be another guest's (see tooLongBoxes).
    EXPECT_EQ(byColumn.value(s("SOYADI")).toString(), s("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"));
    EXPECT_FALSE(byColumn.contains(s("NULL")));
    EXPECT_EQ(values.size(), 5);
}

// Names and places hold what documents print; other boxes longer than their
// column are named for the clerk; the one-letter code column takes a word.
TEST(FormRecordMappingTest, TooLongBoxesAreNamedNotCut)
{
    IdentityForm form;
    form.setText(s("EDIT_SOYADI"), QString(100, u'Ş'));
    form.setText(s("EDIT_ANAADI"), s("ZEYNEP GÜLŞEN NUR ÖZTÜRKOĞLU-YILDIRIM"));
    form.setText(s("EDIT_MEDENIHALI"), s("EVLİ"));
    form.setText(s("EDIT_KANGRUBU"), s("0 RH POZİTİF"));
    form.setText(s("EDIT_SERI"), s("A12"));
    EXPECT_EQ(FormRecordMapping::tooLongBoxes(form), QStringList{s("EDIT_KANGRUBU")});
    form.setText(s("EDIT_SOYADI"), QString(101, u'Ş'));
    EXPECT_EQ(FormRecordMapping::tooLongBoxes(form),
              (QStringList{s("EDIT_SOYADI"), s("EDIT_KANGRUBU")}));
}

// A table of an older version is widened on the servers; SQLite keeps text
// of any length whatever its declared size.
TEST(SqlDialectTest, NarrowColumnsAreWidenedOnServers)
{
    const KimlikColumn &surname = *KimlikSchema::find(s("SOYADI"));
    EXPECT_EQ(SqlDialect(SqlDialect::SqlServer).widenColumnStatement(surname),
              s("ALTER TABLE KIMLIK ALTER COLUMN SOYADI NVarChar (100)"));
    EXPECT_EQ(SqlDialect(SqlDialect::PostgreSql).widenColumnStatement(surname),
              s("ALTER TABLE KIMLIK ALTER COLUMN SOYADI TYPE VarChar (100)"));
    EXPECT_TRUE(SqlDialect(SqlDialect::SqlServer)
                    .columnSizesStatement()
                    .contains(s("INFORMATION_SCHEMA.COLUMNS")));
    EXPECT_TRUE(SqlDialect(SqlDialect::Embedded).columnSizesStatement().isEmpty());
}

// A log-in made on its own thread hands its connection to the caller, who
// runs statements on it; a failed one says why. (SQLite stands in for a
// server's driver here: the hand-over is the same for every driver.)
TEST(BoundedLoginTest, TheConnectionIsTheCallersAfterTheLogIn)
{
    TempHome home;
    const QString file = home.file(s("giris.db"));
    const BoundedLogin::Result ok =
        BoundedLogin::open(s("QSQLITE"), s("bounded-ok"), file, QString(), 10000);
    ASSERT_TRUE(ok.opened) << ok.error.toStdString();
    EXPECT_FALSE(ok.timedOut);
    {
        QSqlDatabase db = QSqlDatabase::database(s("bounded-ok"), false);
        ASSERT_TRUE(db.isValid()) << "the connection stayed on the log-in's thread";
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(s("CREATE TABLE T (X INTEGER)")));
        EXPECT_TRUE(query.exec(s("INSERT INTO T VALUES (7)")));
        EXPECT_TRUE(query.exec(s("SELECT X FROM T")) && query.next());
        EXPECT_EQ(query.value(0).toInt(), 7);
    }
    QSqlDatabase::removeDatabase(s("bounded-ok"));

    const BoundedLogin::Result refused =
        BoundedLogin::open(s("QSQLITE"), s("bounded-no"), home.file(s("yok/yok.db")),
                           s("QSQLITE_OPEN_READONLY"), 10000);
    EXPECT_FALSE(refused.opened);
    EXPECT_FALSE(refused.timedOut);
    EXPECT_FALSE(refused.error.isEmpty());
    QSqlDatabase::removeDatabase(s("bounded-no"));
}

TEST(DailyBackupTest, WeekdayFolders)
{
    const char *names[] = {"Pzt", "Sali", "Cars", "Pers", "Cuma", "Cmts", "Pazar"};
    for (int day = 1; day <= 7; ++day)
        EXPECT_EQ(DailyBackup::weekdayFolder(day), s(names[day - 1]));
}
