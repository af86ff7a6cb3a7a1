#include "store/DeletionStamps.h"

#include "store/DatabaseConnection.h"
#include "core/EException.h"

#include <QSqlError>
#include <QSqlQuery>

DeletionStamps::DeletionStamps(DatabaseConnection &db) : m_db(db) {}

bool DeletionStamps::tableExists() const
{
    QSqlQuery probe(m_db.database());
    // Outside a transaction only: a failed statement spoils one on PostgreSQL.
    return probe.exec(QStringLiteral("SELECT KIMLIKID FROM KIMLIK_SILINEN WHERE 1=0"));
}

void DeletionStamps::ensureTable()
{
    if (!tableExists())
        m_db.execute(m_db.dialect().createDeletionStampsStatement());
}

void DeletionStamps::refresh(const QDateTime &now)
{
    const SqlDialect &dialect = m_db.dialect();
    run(QStringLiteral("INSERT INTO KIMLIK_SILINEN (KIMLIKID, SILINMEZAMANI) SELECT KIMLIKID, ? "
                       "FROM KIMLIK WHERE ") +
            dialect.deletedCondition() +
            QStringLiteral(" AND KIMLIKID NOT IN (SELECT KIMLIKID FROM KIMLIK_SILINEN)"),
        {dialect.dateTimeValue(now)});
    run(QStringLiteral("DELETE FROM KIMLIK_SILINEN WHERE KIMLIKID NOT IN (SELECT KIMLIKID FROM "
                       "KIMLIK WHERE ") +
            dialect.deletedCondition() + QLatin1Char(')'),
        {});
}

void DeletionStamps::noteMark(qint64 id, bool deleted, const QDateTime &now)
{
    try {
        ensureTable();
        run(QStringLiteral("DELETE FROM KIMLIK_SILINEN WHERE KIMLIKID=?"), {id});
        if (deleted)
            run(QStringLiteral(
                    "INSERT INTO KIMLIK_SILINEN (KIMLIKID, SILINMEZAMANI) VALUES (?, ?)"),
                {id, m_db.dialect().dateTimeValue(now)});
    } catch (const EException &) {
        // The next purge notes the moment.
    }
}

void DeletionStamps::drop(qint64 id)
{
    run(QStringLiteral("DELETE FROM KIMLIK_SILINEN WHERE KIMLIKID=?"), {id});
}

void DeletionStamps::run(const QString &statement, const QVariantList &values) const
{
    QSqlQuery query(m_db.database());
    query.prepare(statement);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        RaiseError(m_db.safeMessage(query.lastError().text()));
}
