#pragma once

#include "sendform/TransferRecords.h"

#include <optional>

class IdentityStore;

/// Sending over the identity store: records are loaded as "Kaydı Seç" loads
/// them, and the transfer is counted on the record list's current row (or,
/// where no list is open, as on the command line, on the record last loaded).
class StoreTransferRecords : public TransferRecords
{
public:
    explicit StoreTransferRecords(IdentityStore &store);

    void loadRecord(const QString &recordId, IdentityForm &form) override;
    void countTransfer() override;

private:
    IdentityStore &m_store;
    std::optional<qint64> m_loaded;
};
