#pragma once

#include "store/ArchiveFiles.h"

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

class FilesDue;
class IdentityDatabase;

/// What the erasure of one record removed.
struct ForgetReport {
    qint64 id = 0;
    QString name;             ///< given name and surname
    bool embedded = true;     ///< the desk's own file, which the daily backup copies
    QStringList removedFiles; ///< image files removed
    QStringList sharedFiles;  ///< images another record names: kept for it
    QStringList leftFiles;    ///< outside this desk's archive, or not removable
    QStringList workingFiles; ///< leftovers of reads removed from the working folder

    /// Every line the command line prints, the backups' note last.
    QStringList lines() const;
    /// One line for the status line.
    QString statusText() const;
    /// What the backups still hold.
    QString backupNote() const;
};

/// One guest's stored data: every record of the guest with its images (the
/// right of access), and the erasure of one record for good (the right to
/// erasure): its row, its images and the working files of reads.
class GuestData
{
public:
    enum class Key { TcNo, PassNo, Id };

    GuestData(IdentityDatabase &database, ArchiveFiles archive, QString tempFolder);

    /// Every row of the guest, deleted ones too, oldest first: by identity
    /// number (also as a passport's national number), by passport number
    /// (any letter case) or by record number. Raises EException.
    QList<QSqlRecord> find(Key key, const QString &value);
    /// Removes the row (listing its images as due in the same transaction),
    /// then its images and the working files. Raises
    /// EException when there is no such row or the database refuses.
    ForgetReport forget(qint64 id);
    /// The OCR engine's log file: forget() removes it when it names the guest.
    void setEngineLog(const QString &path) { m_engineLog = path; }

private:
    bool logNames(const QStringList &traces) const;
    bool namedElsewhere(qint64 id, const QString &path);
    void removeRow(qint64 id, FilesDue &files, const QStringList &due);

    IdentityDatabase &m_database;
    ArchiveFiles m_archive;
    QString m_tempFolder;
    QString m_engineLog;
};
