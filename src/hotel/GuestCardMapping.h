#pragma once

#include <QList>
#include <QPair>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

/// Which identity-record values go into which guest-card (MISAFIR) column.
class GuestCardMapping
{
public:
    using ColumnValue = QPair<QString, QVariant>;

    /// The card's columns with their values from the KIMLIK row, in the order
    /// they are written (MID not included). Texts are never null; the birth
    /// date is a date-time, or null when the record has none.
    static QList<ColumnValue> values(const QSqlRecord &record);
    /// "M" → "E", "F" → "K"; anything else unchanged (exact, case included).
    static QString sexCode(const QString &passportSex);
};
