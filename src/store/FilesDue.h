#pragma once

#include "store/ArchiveFiles.h"

#include <QStringList>

class DatabaseConnection;

/// Image files whose rows are gone (or no longer name them), listed beside
/// KIMLIK in KIMLIK_DOSYA_SIL in the very transaction that lets go of them.
/// The files go after the commit; a program killed in between leaves them
/// listed, and the next purge or erasure finishes the list. Without it such
/// a file would belong to no record that any command could find.
class FilesDue
{
public:
    FilesDue(DatabaseConnection &db, ArchiveFiles archive);

    /// Creates the list when missing; outside a transaction (a failed
    /// statement spoils one on PostgreSQL). Raises EException.
    void ensureTable();
    /// Lists files inside the removal's transaction. Raises EException.
    void add(const QStringList &paths);
    /// Removes every listed file that no row names any more (files outside
    /// this desk's archive are only taken off the list) and takes it off the
    /// list. Returns the files removed; those that could not be removed stay
    /// listed. Raises EException.
    QStringList finish();

private:
    bool named(const QString &path) const;

    DatabaseConnection &m_db;
    ArchiveFiles m_archive;
};
