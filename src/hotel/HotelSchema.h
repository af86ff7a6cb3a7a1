#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class DatabaseConnection;

/// The hotel system's tables and columns that the list, the guest-card
/// transfer and the check-in read or write, and a check of a hotel database
/// against them: an administrator sees what a new or changed hotel system
/// lacks before a clerk's transfer fails half way.
class HotelSchema
{
public:
    struct Table {
        QString name;
        QStringList columns;
        QString use; ///< what the program does with it, for the reference
    };
    struct Finding {
        QString table;
        bool tableMissing = false;
        QStringList missingColumns;
        /// A row the transfer needs that is not there (the card counter).
        QString missingRow;
        bool complete() const
        {
            return !tableMissing && missingColumns.isEmpty() && missingRow.isEmpty();
        }
    };

    /// Every table and column used, MISAFIR's taken from the card mapping.
    static QList<Table> used();
    /// One finding per used table; names are compared without regard to case
    /// (PostgreSQL folds them to small letters).
    static QList<Finding> check(DatabaseConnection &hotel);
};
