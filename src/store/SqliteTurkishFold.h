#pragma once

#include <QSqlDatabase>

/// Registers TRFOLD(text) on an open SQLite connection: the Turkish case fold
/// of TurkishCase, so that a search folds the stored names exactly as it
/// folds what the clerk typed. SQLite's own LIKE and upper() fold ASCII only.
class SqliteTurkishFold
{
public:
    /// False when the connection is no SQLite handle or SQLite refuses.
    static bool install(const QSqlDatabase &database);
};
