#include "store/ConnectionSettings.h"

#include "store/ConnectionString.h"
#include "store/SecretStore.h"
#include "core/Settings.h"

#include <QFile>

QString ConnectionSettings::secretKey(const SettingKey &key)
{
    // One user may run several home folders (a portable copy, tests); each
    // settings file has its own secrets.
    return Settings::filePath() + QLatin1Char('#') + key.sectionName() + QLatin1Char('/') +
           key.keyName();
}

void ConnectionSettings::restrictSettingsFile()
{
    QFile::setPermissions(Settings::filePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QString ConnectionSettings::read(const SettingKey &key, const QString &defaultValue,
                                 SecretStore *secrets)
{
    const QString text = Settings::text(key, defaultValue);
    ConnectionString connection = ConnectionString::parse(text);
    const QString password = connection.password();
    if (!password.isEmpty()) {
        if (secrets && secrets->store(secretKey(key), password))
            Settings::write(key, connection.withoutPassword().toString());
        else
            restrictSettingsFile();
        return text;
    }
    // A file database takes no password; an old keyring entry must not leak into it.
    if (!secrets || connection.value(QStringLiteral("Provider"))
                            .compare(QLatin1String("SQLite"), Qt::CaseInsensitive) == 0)
        return text;
    const std::optional<QString> stored = secrets->load(secretKey(key));
    if (!stored || stored->isEmpty())
        return text;
    const bool odbc = !connection.contains(QStringLiteral("Provider")) &&
                      connection.contains(QStringLiteral("Driver"));
    connection.setValue(odbc ? QStringLiteral("PWD") : QStringLiteral("Password"), *stored);
    return connection.toString();
}

void ConnectionSettings::write(const SettingKey &key, const QString &value, SecretStore *secrets)
{
    const ConnectionString connection = ConnectionString::parse(value);
    const QString password = connection.password();
    if (!password.isEmpty() && secrets && secrets->store(secretKey(key), password)) {
        Settings::write(key, connection.withoutPassword().toString());
        return;
    }
    Settings::write(key, value);
    if (!password.isEmpty())
        restrictSettingsFile();
}
