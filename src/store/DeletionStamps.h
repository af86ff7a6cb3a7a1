#pragma once

#include <QDateTime>

class DatabaseConnection;

/// When each record was marked deleted. KIMLIK has no column for it (other
/// programs read that table as it is), so the moments live beside it in
/// KIMLIK_SILINEN. A mark set where no moment was noted (another program,
/// an older desk) gets the moment the purge first sees it: a record is
/// never removed earlier than its limit, at worst a little later.
class DeletionStamps
{
public:
    explicit DeletionStamps(DatabaseConnection &db);

    bool tableExists() const;
    /// Creates the table when missing; raises EException.
    void ensureTable();
    /// Notes `now` for deleted rows without a moment and forgets the moments
    /// of rows restored or gone. Raises EException.
    void refresh(const QDateTime &now);
    /// The clerk marked (or restored) a row: its moment is noted (or
    /// dropped), the table made when missing. Best effort: the mark itself
    /// is what matters, and a purge notes any moment missed here.
    void noteMark(qint64 id, bool deleted, const QDateTime &now);
    /// Drops the row's moment; for use inside the removal's transaction.
    /// Raises EException.
    void drop(qint64 id);

private:
    void run(const QString &statement, const QVariantList &values) const;

    DatabaseConnection &m_db;
};
