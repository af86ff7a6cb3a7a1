#include "store/ConnectionSettings.h"

#include "store/ConnectionString.h"
#include "store/SecretStore.h"
#include "core/SettingsStore.h"

#include <QFile>

QString ConnectionSettings::secretKey(const QString &section, const QString &key)
{
    // One user may run several home folders (a portable copy, tests); each
    // settings file has its own secrets.
    return SettingsStore::pathFor(kSettingsBase) + QLatin1Char('#') + section + QLatin1Char('/') +
           key;
}

void ConnectionSettings::restrictSettingsFile()
{
    QFile::setPermissions(SettingsStore::pathFor(kSettingsBase),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QString ConnectionSettings::read(const QString &section, const QString &key,
                                 const QString &defaultValue, SecretStore *secrets)
{
    const QString text = ReadSetting(kSettingsBase, section, key, defaultValue);
    ConnectionString connection = ConnectionString::parse(text);
    const QString password = connection.password();
    if (!password.isEmpty()) {
        if (secrets && secrets->store(secretKey(section, key), password))
            WriteSetting(kSettingsBase, section, key, connection.withoutPassword().toString());
        else
            restrictSettingsFile();
        return text;
    }
    // A file database takes no password; an old keyring entry must not leak into it.
    if (!secrets || connection.value(QStringLiteral("Provider"))
                            .compare(QLatin1String("SQLite"), Qt::CaseInsensitive) == 0)
        return text;
    const std::optional<QString> stored = secrets->load(secretKey(section, key));
    if (!stored || stored->isEmpty())
        return text;
    const bool odbc = !connection.contains(QStringLiteral("Provider")) &&
                      connection.contains(QStringLiteral("Driver"));
    connection.setValue(odbc ? QStringLiteral("PWD") : QStringLiteral("Password"), *stored);
    return connection.toString();
}

void ConnectionSettings::write(const QString &section, const QString &key, const QString &value,
                               SecretStore *secrets)
{
    const ConnectionString connection = ConnectionString::parse(value);
    const QString password = connection.password();
    if (!password.isEmpty() && secrets && secrets->store(secretKey(section, key), password)) {
        WriteSetting(kSettingsBase, section, key, connection.withoutPassword().toString());
        return;
    }
    WriteSetting(kSettingsBase, section, key, value);
    if (!password.isEmpty())
        restrictSettingsFile();
}
