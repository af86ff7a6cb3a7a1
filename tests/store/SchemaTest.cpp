// Creating the table, the one-time column fix and the schema upgrade.
#include "store/DatabaseConnection.h"
#include "core/EException.h"
#include "store/KimlikSchema.h"
#include "core/SettingsStore.h"
#include "StoreFixture.h"
#include "TestText.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlRecord>

namespace {

const QString kFixKey = QStringLiteral("Veritabani Guncellemeleri Yapildi 2");

QString fixFlag()
{
    return ReadSetting(kSettingsBase, s("Reserved"), kFixKey, s("?"));
}

} // namespace

class SchemaTest : public StoreFixture
{
protected:
    // A table of an older version: every column but `left out`.
    void createOldTable(const QStringList &leftOut)
    {
        const SqlDialect dialect = database->dialect();
        QStringList definitions;
        for (const KimlikColumn &c : KimlikSchema::columns()) {
            if (leftOut.contains(c.name))
                continue;
            if (c.kind == ColumnKind::AutoIncrement)
                definitions.append(c.name + (GetParam() == Backend::SQLite
                                                 ? s(" INTEGER PRIMARY KEY")
                                                 : s(" SERIAL PRIMARY KEY")));
            else
                definitions.append(c.name + s(" ") + *dialect.upgradeType(c));
        }
        sql(s("DROP TABLE KIMLIK"));
        sql(s("CREATE TABLE KIMLIK (") + definitions.join(s(", ")) + s(")"));
    }
    QString addStatement(const char *column)
    {
        const SqlDialect dialect = database->dialect();
        const KimlikColumn &c = *KimlikSchema::find(s(column));
        return dialect.addColumnStatement(s("KIMLIK"), c.name, *dialect.upgradeType(c));
    }
};

TEST_P(SchemaTest, FreshDatabaseGetsTableIndexesAndTheDefaultString)
{
    database->connection();
    const QString settings = home.settingsText();
    if (GetParam() == Backend::SQLite) {
        EXPECT_TRUE(settings.contains(s("Connection String=Provider=SQLite;Data Source=") +
                                      home.file(s("db/NOVRAKIMLIK.db"))));
        EXPECT_TRUE(QFileInfo::exists(home.file(s("db/NOVRAKIMLIK.db"))));
        EXPECT_EQ(scalar(s("PRAGMA journal_mode")).toString(), s("wal"));
        EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND name LIKE "
                           "'IX_KIMLIK_%'"))
                      .toInt(),
                  4);
    } else {
        EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM pg_indexes WHERE tablename='kimlik' AND indexname "
                           "LIKE 'ix_kimlik_%' "
                           "AND schemaname=current_schema()"))
                      .toInt(),
                  4);
    }
    EXPECT_TRUE(database->missingColumns().isEmpty());
    // Opening again (another desk, another start) changes nothing.
    IdentityDatabase other;
    EXPECT_NO_THROW(other.connection());
}

TEST_P(SchemaTest, OneTimeFixRunsOnceAndOnlyOnSuccess)
{
    createOldTable({s("CEP"), s("PASS_NATIONALID"), s("PASS_IDNO"), s("AKTARILDI")});
    EXPECT_THROW(database->runOneTimeColumnFix(), EException);
    EXPECT_EQ(fixFlag(), s("0"));

    // Opening the list fails; the upgrade adds the columns in declaration order.
    EXPECT_THROW(store->list().open(), EException);
    const QStringList ran = database->alterTable(prompts);
    EXPECT_EQ(ran, (QStringList{addStatement("CEP"), addStatement("PASS_NATIONALID"),
                                addStatement("PASS_IDNO"), addStatement("AKTARILDI")}));
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_NO_THROW(store->list().open());

    // The next start's fix succeeds and is not run again after that.
    database->runOneTimeColumnFix();
    EXPECT_EQ(fixFlag(), s("1"));
    sql(s("DROP TABLE KIMLIK"));
    sql(s("CREATE TABLE KIMLIK (X INTEGER)"));
    EXPECT_NO_THROW(database->runOneTimeColumnFix());
}

TEST_P(SchemaTest, UpgradeOnFirstShowingReportsTheCounter)
{
    createOldTable({s("KIMLIKID"), s("CEP")});
    // Without its counter the list still cannot open, and says why.
    EXPECT_THROW(store->openListWithUpgrade(), EException);
    EXPECT_EQ(prompts.messages, QStringList{s("Bu Alan Tipi Bulunamadı; Field Name :KIMLIKID")});
    EXPECT_EQ(database->missingColumns(), QStringList{s("KIMLIKID")});
    EXPECT_FALSE(store->list().isOpen());
}

// Cases that only the embedded database has.
class EmbeddedSchemaTest : public SchemaTest
{
};

TEST_P(EmbeddedSchemaTest, FixTextConvertsStoredValues)
{
    sql(s("INSERT INTO KIMLIK (SOYADI, AKTARILDI) VALUES ('A', '3')"));
    database->runOneTimeColumnFix();
    EXPECT_EQ(scalar(s("SELECT typeof(AKTARILDI) FROM KIMLIK")).toString(), s("integer"));
}

TEST_P(EmbeddedSchemaTest, UnreadableTableGivesTheUpgradeMessage)
{
    sql(s("DROP TABLE KIMLIK"));
    sql(s("CREATE TABLE T (X INTEGER)"));
    sql(s("CREATE VIEW KIMLIK AS SELECT X FROM T"));
    sql(s("DROP TABLE T"));
    database->close();
    makeStore();
    EXPECT_TRUE(database->alterTable(prompts).isEmpty());
    EXPECT_EQ(prompts.messages, QStringList{s("Alter table yapılamadı !")});
}

TEST_P(EmbeddedSchemaTest, ChangedStringTakesEffectAtTheNextUse)
{
    database->connection();
    const QString other = s("Provider=SQLite;Data Source=db/ikinci.db");
    WriteSetting(kSettingsBase, s("Kimlik Veritabani"), s("Connection String"), other);
    EXPECT_EQ(database->connection().filePath(), home.file(s("db/ikinci.db")));
    EXPECT_TRUE(QFileInfo::exists(home.file(s("db/ikinci.db"))));
}

// A path spelled anew by a wrong decoding must not open an empty database
// beside the desk's own; a new desk (plain name, or an empty folder) still
// gets its file created.
TEST_P(EmbeddedSchemaTest, MissingTurkishNameBesideOtherDatabasesIsReported)
{
    database->connection(); // the desk's db/NOVRAKIMLIK.db exists
    // Another desk's database in a folder with Turkish letters, under a name
    // without ".db", and a folder of plain names.
    {
        DatabaseConnection other(s("Provider=SQLite;Data Source=Müşteri/kimlik.db"));
        other.open();
        other.execute(s("CREATE TABLE T (X INTEGER)"));
    }
    QDir(home.path()).mkpath(s("arsiv"));
    QFile::copy(home.file(s("Müşteri/kimlik.db")), home.file(s("arsiv/Müşteri")));
    struct Case {
        const char *source;
        const char *named; ///< what the refusal names; none when opened
    };
    const Case cases[] = {
        {"db/MÃ¼ÅŸteri.db", "NOVRAKIMLIK.db"},
        {"db/Müşteri.db", "NOVRAKIMLIK.db"},
        {"db/ikinci.db", nullptr},
        {"yeni/Müşteri.db", nullptr},
        // A folder spelled anew: the file name alone is plain.
        {"MÃ¼ÅŸteri/kimlik.db", "Müşteri"},
        {"MÃ¼ÅŸteri/alt/kimlik.db", "Müşteri"},
        // A database without the ".db" ending counts as one.
        {"arsiv/MÃ¼ÅŸteri", "Müşteri"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source);
        DatabaseConnection connection(s("Provider=SQLite;Data Source=") + s(c.source));
        if (c.named) {
            try {
                connection.open();
                ADD_FAILURE() << "opened";
            } catch (const EException &e) {
                EXPECT_TRUE(e.message().contains(s(c.named))) << e.message().toStdString();
            }
        } else {
            EXPECT_NO_THROW(connection.open());
        }
        EXPECT_EQ(QFileInfo::exists(home.file(s(c.source))), !c.named);
        EXPECT_EQ(QFileInfo::exists(QFileInfo(home.file(s(c.source))).path()),
                  !c.named || QString::fromLatin1(c.source).startsWith(u"db/") ||
                      QString::fromLatin1(c.source).startsWith(u"arsiv/"));
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, SchemaTest,
                         ::testing::Values(Backend::SQLite, Backend::PostgreSQL), backendName);
INSTANTIATE_TEST_SUITE_P(Embedded, EmbeddedSchemaTest, ::testing::Values(Backend::SQLite),
                         backendName);
