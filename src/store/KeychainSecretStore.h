#pragma once

#include "store/SecretStore.h"

#include <QHash>

/// The desktop keyring (Secret Service or KWallet) through QtKeychain. Each
/// call waits for the keyring's answer; answers are remembered for the run so
/// that reopening a connection does not ask the keyring again.
class KeychainSecretStore : public SecretStore
{
public:
    bool store(const QString &key, const QString &secret) override;
    std::optional<QString> load(const QString &key) override;

private:
    QHash<QString, std::optional<QString>> m_cache;
};
