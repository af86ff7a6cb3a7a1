// Passwords of connection strings: kept in the keyring when there is one,
// otherwise in a settings file only its owner can read; never in a message.
#include "store/ConnectionSettings.h"
#include "store/DatabaseConnection.h"
#include "core/EException.h"
#include "store/IdentityDatabase.h"
#include "store/SecretStore.h"
#include "core/Settings.h"
#include "core/SettingsStore.h"
#include "TempHome.h"
#include "TestText.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QHash>

namespace {

// The desktop keyring cannot run in the test environment; this stands in for it.
class MemoryKeyring : public SecretStore
{
public:
    bool store(const QString &key, const QString &secret) override
    {
        if (!available)
            return false;
        secrets.insert(key, secret);
        return true;
    }
    std::optional<QString> load(const QString &key) override
    {
        if (!available || !secrets.contains(key))
            return std::nullopt;
        return secrets.value(key);
    }
    bool available = true;
    QHash<QString, QString> secrets;
};

const SettingKey &kKey = Setting::HotelConnectionString;

} // namespace

TEST(SecretsTest, PasswordMovesIntoTheKeyring)
{
    TempHome home;
    MemoryKeyring keyring;
    const QString full = s("Provider=SQLOLEDB.1;Data Source=h;User ID=sa;Password=Gizli123");
    Settings::write(kKey, full);
    EXPECT_EQ(ConnectionSettings::read(kKey, QString(), &keyring), full);
    EXPECT_FALSE(home.settingsText().contains(s("Gizli123")));
    EXPECT_TRUE(home.settingsText().contains(
        s("ConnectionStr=Provider=SQLOLEDB.1;Data Source=h;User ID=sa")));
    // Read again, the password comes back from the keyring.
    EXPECT_EQ(
        ConnectionString::parse(ConnectionSettings::read(kKey, QString(), &keyring)).password(),
        s("Gizli123"));
    ConnectionSettings::write(kKey, s("Driver={FreeTDS};Server=h;PWD=yeni"), &keyring);
    EXPECT_FALSE(home.settingsText().contains(s("yeni")));
    EXPECT_EQ(ConnectionSettings::read(kKey, QString(), &keyring),
              s("Driver={FreeTDS};Server=h;PWD=yeni"));
}

TEST(SecretsTest, WithoutKeyringTheFileIsOwnerOnly)
{
    TempHome home;
    MemoryKeyring keyring;
    keyring.available = false;
    Settings::write(kKey, s("Provider=PostgreSQL;Server=h;Password=p1"));
    const QString path = SettingsStore::pathFor(kSettingsBase);
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ReadOther |
                                    QFileDevice::ReadGroup);
    ConnectionSettings::read(kKey, QString(), &keyring);
    EXPECT_TRUE(home.settingsText().contains(s("Password=p1")));
    EXPECT_EQ(QFile::permissions(path) &
                  (QFileDevice::ReadOther | QFileDevice::ReadGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    // Later writes of other keys keep the file private.
    Settings::write(Setting::DateSeparator, s("."));
    EXPECT_FALSE(QFile::permissions(path) & QFileDevice::ReadOther);
}

TEST(SecretsTest, FailedLoginMessageHasNoPassword)
{
    TempHome home;
    const QString text =
        s("Provider=PostgreSQL;Server=127.0.0.1;Port=1;Database=x;User ID=u;Password=Gizli123");
    DatabaseConnection connection(text);
    try {
        connection.open();
        FAIL() << "nothing listens on port 1";
    } catch (const EException &e) {
        EXPECT_FALSE(e.message().contains(s("Gizli123")));
        EXPECT_TRUE(e.message().startsWith(s("Veritabanı açılamadı (PostgreSQL)")));
    }
}

TEST(SecretsTest, ServerPasswordFromTheKeyringOpensTheDatabase)
{
    const QString server = qEnvironmentVariable("VESIKON_TEST_PG");
    if (server.isEmpty())
        GTEST_SKIP() << "VESIKON_TEST_PG is not set";
    TempHome home;
    MemoryKeyring keyring;
    const QString schema = s("t_secrets_%1").arg(QCoreApplication::applicationPid());
    DatabaseConnection(server).execute(s("CREATE SCHEMA ") + schema);
    WriteSetting(kSettingsBase, s("Kimlik Veritabani"), s("Connection String"),
                 server + s(";Schema=") + schema);
    {
        IdentityDatabase first(&keyring);
        EXPECT_NO_THROW(first.connection());
        EXPECT_FALSE(home.settingsText().contains(ConnectionString::parse(server).password()));
        IdentityDatabase second(&keyring);
        EXPECT_NO_THROW(second.connection());
    }
    DatabaseConnection(server).execute(s("DROP SCHEMA ") + schema + s(" CASCADE"));
}
