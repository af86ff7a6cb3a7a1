#include "store/SearchStatement.h"

#include "store/DatabaseConnection.h"
#include "core/EException.h"
#include "store/SqlDialect.h"

#include <QSqlError>

SearchStatement SearchStatement::build(const SearchCriteria &criteria, const SqlDialect &dialect,
                                       const QString &columns, int limit)
{
    SearchStatement result;
    QString where = QStringLiteral("WHERE TARIH BETWEEN ? AND ?");
    result.values << dialect.dateTimeValue(criteria.first.startOfDay())
                  << dialect.dateTimeValue(criteria.last.startOfDay());
    struct Part {
        const char *column;
        const QString &text;
        bool folded; // names and rooms; numbers keep the plain case rule
    };
    const Part parts[] = {
        {"ADI", criteria.name, true},        {"SOYADI", criteria.surname, true},
        {"ODANO", criteria.room, true},      {"TCNO", criteria.tcNo, false},
        {"PASS_NO", criteria.passNo, false},
    };
    for (const Part &part : parts) {
        if (part.text.isEmpty())
            continue;
        const QString column = QLatin1String(part.column);
        where += QStringLiteral(" AND ") + (part.folded ? dialect.foldedLikeCondition(column)
                                                        : dialect.containsCondition(column));
        result.values << QString(QLatin1Char('%') + dialect.likeLiteral(part.text) +
                                 QLatin1Char('%'));
    }
    if (criteria.onlyPending)
        where += QStringLiteral(" AND AKTARILDI=0 ");
    if (!criteria.withDeleted)
        where += dialect.notDeletedFilter();
    if (limit <= 0) {
        result.sql = QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM KIMLIK ") + where +
                     QStringLiteral(" ORDER BY TARIH, KIMLIKID");
        return result;
    }
    // Newest first so that a limit keeps the latest rows; the list turns them
    // round, so that its last row is the newest.
    result.sql = dialect.limitedSelect(
        columns, where + QStringLiteral(" ORDER BY TARIH DESC, KIMLIKID DESC"), limit);
    return result;
}

QSqlQuery SearchStatement::run(DatabaseConnection &db) const
{
    QSqlQuery query(db.database());
    query.setForwardOnly(true); // rows are read as they come, not held
    if (!query.prepare(sql))
        RaiseError(db.safeMessage(query.lastError().text()));
    for (const QVariant &v : values)
        query.addBindValue(v);
    if (!query.exec())
        RaiseError(db.safeMessage(query.lastError().text()));
    return query;
}
