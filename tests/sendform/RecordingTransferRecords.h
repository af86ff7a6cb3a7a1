#pragma once

#include "core/EException.h"
#include "core/IdentityForm.h"
#include "sendform/TransferRecords.h"

#include <QHash>
#include <QStringList>

/// Records kept in memory: each is a set of box texts; counting is recorded.
class RecordingTransferRecords : public TransferRecords
{
public:
    void loadRecord(const QString &recordId, IdentityForm &form) override
    {
        if (!records.contains(recordId))
            RaiseError(QStringLiteral("Kayıt bulunamadı: ") + recordId);
        form.clear();
        const QHash<QString, QString> &boxes = records[recordId];
        for (auto it = boxes.cbegin(); it != boxes.cend(); ++it)
            form.setText(it.key(), it.value());
        current = recordId;
    }
    void countTransfer() override
    {
        if (!failure.isEmpty())
            RaiseError(failure);
        counted.append(current);
    }

    QHash<QString, QHash<QString, QString>> records;
    QString current;
    QStringList counted;
    QString failure; ///< raised by countTransfer when set
};
