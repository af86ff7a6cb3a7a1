#pragma once

#include "store/ArchiveFiles.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>

class Clock;
class DatabaseConnection;
class IdentityDatabase;
struct RetentionSettings;

/// One record whose images, or which with its images, the purge removes.
struct PurgeItem {
    enum class Kind { Images, DeletedRecord, OldRecord };
    Kind kind = Kind::Images;
    qint64 id = 0;
    QString name;            ///< given name and surname
    QString front;           ///< ONYUZ as stored
    QString back;            ///< ARKAYUZ as stored
    QStringList files;       ///< image files removed (or, in a dry run, to be removed)
    QStringList sharedFiles; ///< named by another row that stays: the file stays for it
    QStringList leftFiles;   ///< outside this desk's archive: never removed here
};

struct PurgeReport {
    bool dryRun = false;
    QList<PurgeItem> items;
    QStringList failedFiles;   ///< files that could not be removed
    QStringList finishedFiles; ///< files an earlier, stopped removal had left
    QStringList workingFiles;  ///< leftovers of stopped reads, from the working folder

    int records(PurgeItem::Kind kind) const;
    /// Image files removed with their records or on their own.
    int imageFiles() const;
    /// The status line: how many images, deleted records and old records.
    QString statusText() const;
};

/// Removes what the desk keeps no longer ([Gizlilik], RetentionSettings):
/// archived images past their days (the record stays, its ONYUZ/ARKAYUZ
/// emptied), records marked deleted past their days and records past their
/// years from arrival (with their images). A record whose arrival is today
/// is never touched. The rows go in batches, each in one transaction, and
/// every statement checks its conditions again, so a row another desk
/// changed meanwhile is left alone. Files go after their rows are gone,
/// listed as due in the rows' transaction (FilesDue), so that a run stopped
/// in between is finished by the next one.
class RetentionPurge
{
public:
    static constexpr int BatchSize = 200;

    /// `tempFolder`: the working folder swept of stopped reads' files
    /// (empty: the home folder's temp/).
    RetentionPurge(IdentityDatabase &database, const Clock &clock, ArchiveFiles archive,
                   QString tempFolder = QString());

    /// The OCR engine's log file: removed once it is older than the image limit.
    void setEngineLog(const QString &path) { m_engineLog = path; }

    /// Raises EException with the database's error; what was committed
    /// before stays done.
    PurgeReport run(const RetentionSettings &settings, bool dryRun);

    /// The purge of the first showing: working files of stopped reads at
    /// every start; the rest once a day, and only when a limit is
    /// set at this desk. The status text, or empty when it did not run. A
    /// failure is told in the text and tried again at the next start.
    static QString runAtStart(IdentityDatabase &database, const Clock &clock);

private:
    struct Condition {
        QString sql;
        QVariantList values;
    };
    /// The rows of one kind: the condition that chose them is checked again
    /// by the statement that removes them.
    struct Pass {
        PurgeItem::Kind kind;
        Condition where;
        QList<PurgeItem> items;
    };

    void finishEarlier(PurgeReport &report) const;
    void removeOldEngineLog(const RetentionSettings &settings, PurgeReport &report) const;
    QList<Pass> passes(const RetentionSettings &settings, bool dryRun);
    Condition notArrivingToday() const;
    QList<PurgeItem> select(PurgeItem::Kind kind, const Condition &where) const;
    QSet<QString> pathsKept(const QSet<qint64> &leaving) const;
    bool sortFiles(PurgeItem &item, const QSet<QString> &kept) const;
    void execute(Pass &pass, PurgeReport &report);
    bool apply(const Pass &pass, const PurgeItem &item) const;
    bool emptyColumn(const Pass &pass, const PurgeItem &item, const QString &column,
                     const QString &path) const;

    IdentityDatabase &m_database;
    const Clock &m_clock;
    ArchiveFiles m_archive;
    DatabaseConnection *m_db = nullptr;
    QString m_tempFolder;
    QString m_engineLog;
    bool m_hasStamps = false;
};
