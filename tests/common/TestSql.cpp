#include "TestSql.h"

#include <QSqlError>

#include <gtest/gtest.h>

QSqlQuery TestSql::run(const QSqlDatabase &database, const QString &statement,
                       const QVariantList &values)
{
    QSqlQuery query(database);
    bool ok = false;
    if (values.isEmpty()) {
        ok = query.exec(statement);
    } else {
        EXPECT_TRUE(query.prepare(statement)) << query.lastError().text().toStdString();
        for (const QVariant &v : values)
            query.addBindValue(v);
        ok = query.exec();
    }
    EXPECT_TRUE(ok) << statement.toStdString() << ": " << query.lastError().text().toStdString();
    return query;
}
