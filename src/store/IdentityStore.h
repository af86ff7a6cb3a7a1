#pragma once

#include "core/AppContext.h"
#include "store/FormRecordMapping.h"
#include "store/FormSaver.h"
#include "store/RecordList.h"

#include <QObject>
#include <QSqlRecord>

#include <optional>

class IdentityDatabase;
class IdentityForm;

/// The identity store as the rest of the program uses it: saving the form,
/// loading a record into a form, counting a record's transfers, and the
/// record list of the main window.
class IdentityStore : public QObject, public FormSaver
{
    Q_OBJECT

public:
    IdentityStore(IdentityDatabase &database, AppContext context, QObject *parent = nullptr);

    IdentityDatabase &database() { return m_database; }
    RecordList &list() { return m_list; }

    /// The "&Kaydet" save of the context's form, also run after every
    /// recognition and every save-only scan: a new row, the row the form was
    /// loaded from, or (duplicate check on, clerk's Yes) the stored row with the
    /// same document number, written with the form's values; no question when
    /// the form was loaded from that row). Writes the row's number into EDIT_KIMLIKID and
    /// returns it. A new row whose document number already has a record of
    /// today is added only on the clerk's Yes ("Hayır" the default); 0 when
    /// nothing was saved so. Raises EException when the form names nobody
    /// (no surname, no document number) or the database refuses the row.
    qint64 saveForm() override;
    /// Loads the row `id` into `form` (boxes only; images are the caller's).
    /// Raises EException when there is no such row.
    void loadRecord(qint64 id, IdentityForm &form);
    /// Raises the row's AKTARILDI by one (unset counts as 0). Raises
    /// EException when there is no such row.
    void raiseTransferCount(qint64 id);
    /// The whole row, or nothing when there is none.
    std::optional<QSqlRecord> record(qint64 id);

    /// Opens the list as the first showing does: on failure the schema
    /// upgrade runs and the list is opened again (that error propagates).
    void openListWithUpgrade();

Q_SIGNALS:
    /// The save loaded the stored row into the form (duplicate check, Yes):
    /// the session takes that row's images.
    void recordLoaded(qint64 id);
    void saved(qint64 id);

private:
    /// Raises, naming the boxes, when a date box holds no real date.
    void refuseUnreadableDates();
    void refuseTooLongValues();
    QStringList replacedImages(qint64 id, const QList<FormRecordMapping::ColumnValue> &values);
    QString labelOf(const QString &box) const;
    std::optional<qint64> chooseRowToEdit();
    std::optional<qint64> findDuplicate();
    /// The newest record of today with the form's document number (passport
    /// number, else identity number), not marked deleted.
    std::optional<qint64> sameDocumentToday();
    bool confirmSecondToday(qint64 earlier);
    std::optional<qint64> listedFormRow() const;
    qint64 writeRow(std::optional<qint64> id);
    qint64 insertRow(const QList<FormRecordMapping::ColumnValue> &values);
    bool updateRow(qint64 id, const QList<FormRecordMapping::ColumnValue> &values);
    [[noreturn]] void failPost(const QString &message);
    void showSavedRow(qint64 id);

    IdentityDatabase &m_database;
    AppContext m_context;
    RecordList m_list;
    std::optional<qint64> m_lastSaved;
    bool m_reloadAfterWrite = false;
    bool m_askedDuplicate = false; ///< this save has asked about the number already
};
