#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>

class SqlDialect;

/// The record list's search: a range of days and parts of names and numbers.
struct SearchCriteria {
    QDate first;
    QDate last;
    QString name;     ///< ADI
    QString surname;  ///< SOYADI
    QString room;     ///< ODANO
    QString tcNo;     ///< TCNO
    QString passNo;   ///< PASS_NO
    bool onlyPending = false; ///< only rows not yet transferred
    bool withDeleted = false; ///< rows marked deleted too

    bool operator==(const SearchCriteria &) const = default;
};

/// The statement of one search and the values bound to it, in order. Every
/// value typed by the clerk, and every date, is a bound parameter.
struct SearchStatement {
    QString sql;
    QVariantList values;

    /// At most `limit` rows, the newest ones first (the list turns them round);
    /// with `limit` <= 0 every row, oldest first.
    static SearchStatement build(const SearchCriteria &criteria, const SqlDialect &dialect,
                                 const QString &columns, int limit);
};
