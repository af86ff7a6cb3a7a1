#pragma once

#include "TransferRecords.h"

/// Stands in for the identity store where a program is built without one:
/// loading fails and the counter cannot be raised, each with a clear message.
class MissingStoreRecords : public TransferRecords
{
public:
    void loadRecord(const QString &recordId, IdentityForm &form) override;
    void countTransfer() override;
};
