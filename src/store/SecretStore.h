#pragma once

#include <QString>

#include <optional>

/// Where passwords of connection strings are kept instead of the settings
/// file: the desktop's keyring in the program, an in-memory map in tests.
class SecretStore
{
public:
    virtual ~SecretStore() = default;
    /// Keeps `secret` under `key`; false when there is no keyring to keep it in.
    virtual bool store(const QString &key, const QString &secret) = 0;
    /// The secret kept under `key`, if any.
    virtual std::optional<QString> load(const QString &key) = 0;
};
