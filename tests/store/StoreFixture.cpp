#include "StoreFixture.h"

#include "store/DatabaseConnection.h"
#include "core/SettingsStore.h"

#include "TestSql.h"

#include <QSqlError>
#include <QUuid>

std::string backendName(const ::testing::TestParamInfo<Backend> &info)
{
    return info.param == Backend::SQLite ? "SQLite" : "PostgreSQL";
}

void StoreFixture::SetUp()
{
    if (GetParam() == Backend::PostgreSQL) {
        const QString server = qEnvironmentVariable("VESIKON_TEST_PG");
        if (server.isEmpty())
            GTEST_SKIP() << "VESIKON_TEST_PG is not set";
        m_schema = QStringLiteral("t_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
        DatabaseConnection admin(server);
        admin.execute(QStringLiteral("CREATE SCHEMA ") + m_schema);
        m_connectionString = server + QStringLiteral(";Schema=") + m_schema;
        WriteSetting(kSettingsBase, QStringLiteral("Kimlik Veritabani"),
                     QStringLiteral("Connection String"), m_connectionString);
    } else {
        m_connectionString = IdentityDatabase::defaultConnectionString();
    }
    makeStore();
}

void StoreFixture::makeStore()
{
    store.reset();
    database = std::make_unique<IdentityDatabase>(nullptr);
    store = std::make_unique<IdentityStore>(*database,
                                            AppContext{form, values, prompts, status, clock});
}

void StoreFixture::TearDown()
{
    store.reset();
    database.reset();
    if (!m_schema.isEmpty()) {
        DatabaseConnection admin(qEnvironmentVariable("VESIKON_TEST_PG"));
        admin.execute(QStringLiteral("DROP SCHEMA ") + m_schema + QStringLiteral(" CASCADE"));
    }
    EXPECT_EQ(prompts.pendingAnswers(), 0) << "a scripted answer was not asked for";
}

QSqlQuery StoreFixture::sql(const QString &statement, const QVariantList &bound)
{
    return TestSql::run(database->connection().database(), statement, bound);
}

QVariant StoreFixture::scalar(const QString &statement, const QVariantList &bound)
{
    QSqlQuery query = sql(statement, bound);
    return query.next() ? query.value(0) : QVariant();
}

void StoreFixture::setDuplicateCheck(bool on)
{
    WriteSetting(kSettingsBase, QStringLiteral("Kimlik Kaydet"),
                 QStringLiteral("Aynı KimlikNosu Varsa Uyar"),
                 on ? QStringLiteral("1") : QStringLiteral("0"));
}

void StoreFixture::fillForm(const QString &surname, const QString &passNo, const QString &tcNo)
{
    form.clear();
    form.setText(QStringLiteral("EDIT_SOYADI"), surname);
    form.setText(QStringLiteral("EDIT_ADI"), QStringLiteral("AYŞE"));
    form.setText(QStringLiteral("EDIT_PASS_NO"), passNo);
    form.setText(QStringLiteral("EDIT_TCNO"), tcNo);
}

qint64 StoreFixture::rowCount()
{
    return scalar(QStringLiteral("SELECT COUNT(*) FROM KIMLIK")).toLongLong();
}
