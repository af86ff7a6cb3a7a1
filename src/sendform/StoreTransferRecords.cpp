#include "sendform/StoreTransferRecords.h"

#include "core/EException.h"
#include "store/IdentityStore.h"

#include <QCoreApplication>

StoreTransferRecords::StoreTransferRecords(IdentityStore &store) : m_store(store) {}

void StoreTransferRecords::loadRecord(const QString &recordId, IdentityForm &form)
{
    bool ok = false;
    const qint64 id = recordId.trimmed().toLongLong(&ok);
    if (!ok || id <= 0)
        RaiseError(
            QCoreApplication::translate("StoreTransferRecords", "\"%1\" bir kayıt numarası değil.")
                .arg(recordId));
    m_store.loadRecord(id, form);
    m_loaded = id;
    if (m_store.list().isOpen())
        m_store.list().selectId(id);
}

void StoreTransferRecords::countTransfer()
{
    RecordList &list = m_store.list();
    const std::optional<qint64> id = list.isOpen() ? list.currentId() : m_loaded;
    if (!id)
        RaiseError(QCoreApplication::translate(
            "StoreTransferRecords", "Kimlik listesinde seçili kayıt yok ; aktarım sayılamadı."));
    m_store.raiseTransferCount(*id);
    if (list.isOpen()) {
        // The list colours rows by their count: show the new one, same row current.
        list.open();
        list.selectId(*id);
    }
}
