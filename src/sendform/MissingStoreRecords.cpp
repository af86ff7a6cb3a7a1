#include "MissingStoreRecords.h"

#include "EException.h"

void MissingStoreRecords::loadRecord(const QString &recordId, IdentityForm &)
{
    RaiseError(QStringLiteral("Kimlik veritabanı yok ; %1 numaralı kayıt okunamadı.").arg(recordId));
}

void MissingStoreRecords::countTransfer()
{
    RaiseError(QStringLiteral("Kimlik veritabanı yok ; aktarım sayısı artırılamadı."));
}
