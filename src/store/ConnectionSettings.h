#pragma once

#include <QString>

class SecretStore;
struct SettingKey;

/// A connection string kept in the settings file under its key, with
/// its password kept apart: in the keyring when there is one (the file then
/// holds the string without it), else in the file, which is then made
/// readable by its owner only. The identity store and the hotel connection
/// both read their strings through here.
class ConnectionSettings
{
public:
    /// The full string, password included. A missing key is written with
    /// `defaultValue`. A password found in the file moves into the keyring.
    static QString read(const SettingKey &key, const QString &defaultValue, SecretStore *secrets);
    /// Stores a string under the same rule.
    static void write(const SettingKey &key, const QString &value, SecretStore *secrets);

private:
    static QString secretKey(const SettingKey &key);
    static void restrictSettingsFile();
};
