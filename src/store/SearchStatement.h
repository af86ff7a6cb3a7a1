#pragma once

#include "store/SearchCriteria.h"

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

class DatabaseConnection;
class SqlDialect;

/// The statement of one search and the values bound to it, in order. Every
/// value typed by the clerk, and every date, is a bound parameter.
struct SearchStatement {
    QString sql;
    QVariantList values;

    /// At most `limit` rows, the newest ones first (the list turns them round);
    /// with `limit` <= 0 every row, oldest first.
    static SearchStatement build(const SearchCriteria &criteria, const SqlDialect &dialect,
                                 const QString &columns, int limit);

    /// Runs the statement forward-only on `db`; raises the database's error
    /// (without any password) when it fails.
    QSqlQuery run(DatabaseConnection &db) const;
};
