#pragma once

#include <QString>

class IdentityForm;

/// What sending needs from the identity store: the record to send and its
/// transfer counter.
class TransferRecords
{
public:
    virtual ~TransferRecords() = default;

    /// Loads the stored record `recordId` (KIMLIKID) into the form as choosing
    /// it in the record list would, and makes it the current record. Throws
    /// EException when there is no such record or the store cannot be read.
    virtual void loadRecord(const QString &recordId, IdentityForm &form) = 0;

    /// Raises AKTARILDI of the current record by one (empty counts as 0).
    /// Throws EException when the store refuses the change.
    virtual void countTransfer() = 0;
};
