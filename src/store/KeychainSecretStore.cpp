#include "store/KeychainSecretStore.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>

namespace {

const QString kService = QStringLiteral("Vesikon");

// A keyring that does not answer (locked, no daemon) must not hang the desk.
bool waitFor(QKeychain::Job &job)
{
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    return job.error() == QKeychain::NoError;
}

} // namespace

bool KeychainSecretStore::store(const QString &key, const QString &secret)
{
    QKeychain::WritePasswordJob job(kService);
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(key);
    job.setTextData(secret);
    if (!waitFor(job))
        return false;
    m_cache.insert(key, secret);
    return true;
}

std::optional<QString> KeychainSecretStore::load(const QString &key)
{
    if (const auto it = m_cache.constFind(key); it != m_cache.constEnd())
        return *it;
    QKeychain::ReadPasswordJob job(kService);
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.setKey(key);
    std::optional<QString> result;
    if (waitFor(job))
        result = job.textData();
    m_cache.insert(key, result);
    return result;
}
