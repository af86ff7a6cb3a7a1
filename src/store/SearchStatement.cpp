#include "SearchStatement.h"

#include "SqlDialect.h"

SearchStatement SearchStatement::build(const SearchCriteria &criteria, const SqlDialect &dialect,
                                       const QString &columns, int limit)
{
    SearchStatement result;
    QString where = QStringLiteral("WHERE TARIH BETWEEN ? AND ?");
    result.values << dialect.dateTimeValue(criteria.first.startOfDay())
                  << dialect.dateTimeValue(criteria.last.startOfDay());
    const QList<QPair<QString, QString>> parts = {
        {QStringLiteral("ADI"), criteria.name},       {QStringLiteral("SOYADI"), criteria.surname},
        {QStringLiteral("ODANO"), criteria.room},     {QStringLiteral("TCNO"), criteria.tcNo},
        {QStringLiteral("PASS_NO"), criteria.passNo},
    };
    for (const auto &[column, text] : parts) {
        if (text.isEmpty())
            continue;
        where += QStringLiteral(" AND ") + dialect.containsCondition(column);
        result.values << QString(QLatin1Char('%') + text + QLatin1Char('%'));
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
