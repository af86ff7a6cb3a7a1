#pragma once

#include <QDate>
#include <QString>

/// The record list's search: a range of days and parts of names and numbers.
struct SearchCriteria {
    QDate first;
    QDate last;
    QString name;             ///< ADI
    QString surname;          ///< SOYADI
    QString room;             ///< ODANO
    QString tcNo;             ///< TCNO
    QString passNo;           ///< PASS_NO
    bool onlyPending = false; ///< only rows not yet transferred
    bool withDeleted = false; ///< rows marked deleted too

    bool operator==(const SearchCriteria &) const = default;
};
