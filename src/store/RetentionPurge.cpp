#include "store/RetentionPurge.h"

#include "core/Clock.h"
#include "store/DatabaseConnection.h"
#include "store/DeletionStamps.h"
#include "core/EException.h"
#include "store/FilesDue.h"
#include "core/HomeFolder.h"
#include "store/IdentityDatabase.h"
#include "store/RetentionSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString kImagesPresent = QStringLiteral(
    "((ONYUZ IS NOT NULL AND ONYUZ <> '') OR (ARKAYUZ IS NOT NULL AND ARKAYUZ <> ''))");

} // namespace

int PurgeReport::records(PurgeItem::Kind kind) const
{
    return int(std::count_if(items.begin(), items.end(),
                             [kind](const PurgeItem &item) { return item.kind == kind; }));
}

int PurgeReport::imageFiles() const
{
    int files = int(finishedFiles.size());
    for (const PurgeItem &item : items)
        files += int(item.files.size());
    return files;
}

QString PurgeReport::statusText() const
{
    QString text =
        (dryRun ? QCoreApplication::translate("PurgeReport", "Saklama süresi dolan (silinecek): ")
                : QCoreApplication::translate("PurgeReport",
                                              "Saklama süresi dolan veriler silindi: ")) +
        QCoreApplication::translate("PurgeReport", "%1 resim, %2 silinmiş kayıt, %3 eski kayıt")
            .arg(imageFiles())
            .arg(records(PurgeItem::Kind::DeletedRecord))
            .arg(records(PurgeItem::Kind::OldRecord));
    int left = int(failedFiles.size());
    for (const PurgeItem &item : items)
        left += int(item.leftFiles.size());
    if (left > 0)
        text += QCoreApplication::translate(
                    "PurgeReport", " (%1 resim bu masanın arşivinde değil ya da silinemedi)")
                    .arg(left);
    return text;
}

RetentionPurge::RetentionPurge(IdentityDatabase &database, const Clock &clock, ArchiveFiles archive,
                               QString tempFolder)
    : m_database(database), m_clock(clock), m_archive(std::move(archive)),
      m_tempFolder(tempFolder.isEmpty() ? HomeFolder::file(QStringLiteral("temp"))
                                        : std::move(tempFolder))
{
}

PurgeReport RetentionPurge::run(const RetentionSettings &settings, bool dryRun)
{
    PurgeReport report;
    report.dryRun = dryRun;
    if (dryRun && !settings.any())
        return report;
    m_db = &m_database.connection();
    if (!dryRun)
        finishEarlier(report);
    if (!settings.any())
        return report;
    if (!dryRun)
        removeOldEngineLog(settings, report);
    QList<Pass> all = passes(settings, dryRun);

    // A file still named by a row that stays is kept for that row.
    QSet<qint64> leaving;
    for (const Pass &pass : std::as_const(all))
        for (const PurgeItem &item : pass.items)
            leaving.insert(item.id);
    const QSet<QString> kept = pathsKept(leaving);
    for (Pass &pass : all) {
        QList<PurgeItem> due;
        for (PurgeItem &item : pass.items)
            if (sortFiles(item, kept) || pass.kind != PurgeItem::Kind::Images)
                due.append(item);
        pass.items = due;
    }
    for (Pass &pass : all) {
        if (dryRun)
            report.items += pass.items;
        else
            execute(pass, report);
    }
    return report;
}

void RetentionPurge::finishEarlier(PurgeReport &report) const
{
    // Files an earlier run or erasure let go of but was stopped before
    // removing, and working files of reads that were stopped.
    FilesDue due(*m_db, m_archive);
    due.ensureTable();
    report.finishedFiles = due.finish();
    report.workingFiles = ArchiveFiles::removeWorkingLeftovers(m_tempFolder);
}

void RetentionPurge::removeOldEngineLog(const RetentionSettings &settings,
                                        PurgeReport &report) const
{
    // The engine's log holds what was read: it goes with the images.
    if (settings.imageDays <= 0 || m_engineLog.isEmpty() || !QFileInfo::exists(m_engineLog))
        return;
    const QDateTime limit = m_clock.today().startOfDay().addDays(-settings.imageDays);
    if (QFileInfo(m_engineLog).lastModified() < limit && QFile::remove(m_engineLog))
        report.workingFiles.append(m_engineLog);
}

QString RetentionPurge::runAtStart(IdentityDatabase &database, const Clock &clock)
{
    // Working files of reads that were stopped hold whole scans: they go at
    // every start, limits or not.
    ArchiveFiles::removeWorkingLeftovers(HomeFolder::file(QStringLiteral("temp")));
    const RetentionSettings settings = RetentionSettings::read();
    if (!settings.any() || !RetentionSettings::dueAtStart(clock))
        return QString();
    try {
        RetentionPurge purge(database, clock, ArchiveFiles::ofThisDesk());
        purge.setEngineLog(HomeFolder::file(QStringLiteral("Config/OCRLog.txt")));
        const QString text = purge.run(settings, false).statusText();
        RetentionSettings::markRun(clock);
        return text;
    } catch (const EException &e) {
        return QCoreApplication::translate("RetentionPurge",
                                           "Saklama süresi dolan veriler silinemedi: ") +
               e.message();
    }
}

QList<RetentionPurge::Pass> RetentionPurge::passes(const RetentionSettings &settings, bool dryRun)
{
    const SqlDialect &dialect = m_db->dialect();
    const Condition today = notArrivingToday();
    const QDateTime now = m_clock.now();
    const QDateTime midnight = m_clock.today().startOfDay();
    QList<Pass> result;
    DeletionStamps stamps(*m_db);
    m_hasStamps = stamps.tableExists();
    if (settings.deletedDays > 0 && !dryRun) {
        stamps.ensureTable();
        stamps.refresh(now);
        m_hasStamps = true;
    }
    if (settings.deletedDays > 0 && m_hasStamps)
        result.append({PurgeItem::Kind::DeletedRecord,
                       {dialect.deletedCondition() +
                            QStringLiteral(" AND KIMLIKID IN (SELECT KIMLIKID FROM KIMLIK_SILINEN "
                                           "WHERE SILINMEZAMANI < ?) AND ") +
                            today.sql,
                        QVariantList{dialect.dateTimeValue(now.addDays(-settings.deletedDays))} +
                            today.values},
                       {}});
    // A record without an arrival date counts from the day it was saved.
    if (settings.recordYears > 0)
        result.append(
            {PurgeItem::Kind::OldRecord,
             {QStringLiteral("COALESCE(CITARIHI, TARIH) < ? AND ") + today.sql,
              QVariantList{dialect.dateTimeValue(midnight.addYears(-settings.recordYears))} +
                  today.values},
             {}});
    if (settings.imageDays > 0)
        result.append({PurgeItem::Kind::Images,
                       {kImagesPresent + QStringLiteral(" AND TARIH < ? AND ") + today.sql,
                        QVariantList{dialect.dateTimeValue(midnight.addDays(-settings.imageDays))} +
                            today.values},
                       {}});
    // A row due twice is taken once: removed rather than stripped of images.
    QSet<qint64> seen;
    for (Pass &pass : result) {
        for (PurgeItem &item : select(pass.kind, pass.where)) {
            if (!seen.contains(item.id)) {
                seen.insert(item.id);
                pass.items.append(item);
            }
        }
    }
    return result;
}

RetentionPurge::Condition RetentionPurge::notArrivingToday() const
{
    const SqlDialect &dialect = m_db->dialect();
    const QDateTime start = m_clock.today().startOfDay();
    return {QStringLiteral("(CITARIHI IS NULL OR CITARIHI < ? OR CITARIHI >= ?)"),
            {dialect.dateTimeValue(start), dialect.dateTimeValue(start.addDays(1))}};
}

QList<PurgeItem> RetentionPurge::select(PurgeItem::Kind kind, const Condition &where) const
{
    QSqlQuery query = m_db->run(
        QStringLiteral("SELECT KIMLIKID, ADI, SOYADI, ONYUZ, ARKAYUZ FROM KIMLIK WHERE ") +
            where.sql + QStringLiteral(" ORDER BY KIMLIKID"),
        where.values);
    QList<PurgeItem> items;
    while (query.next()) {
        PurgeItem item;
        item.kind = kind;
        item.id = query.value(0).toLongLong();
        item.name =
            QString(query.value(1).toString() + QLatin1Char(' ') + query.value(2).toString())
                .trimmed();
        item.front = query.value(3).toString();
        item.back = query.value(4).toString();
        items.append(item);
    }
    return items;
}

QSet<QString> RetentionPurge::pathsKept(const QSet<qint64> &leaving) const
{
    QSqlQuery query = m_db->run(
        QStringLiteral("SELECT KIMLIKID, ONYUZ, ARKAYUZ FROM KIMLIK WHERE ") + kImagesPresent, {});
    QSet<QString> kept;
    while (query.next()) {
        if (leaving.contains(query.value(0).toLongLong()))
            continue;
        for (int c : {1, 2})
            if (!query.value(c).toString().isEmpty())
                kept.insert(query.value(c).toString());
    }
    return kept;
}

bool RetentionPurge::sortFiles(PurgeItem &item, const QSet<QString> &kept) const
{
    // True when the row has an image column the purge may empty.
    bool anyToEmpty = false;
    for (const QString &path : {item.front, item.back}) {
        if (path.isEmpty() || item.files.contains(path) || item.sharedFiles.contains(path) ||
            item.leftFiles.contains(path))
            continue;
        if (kept.contains(path)) {
            item.sharedFiles.append(path);
            anyToEmpty = true;
        } else if (m_archive.inArchive(path)) {
            item.files.append(path);
            anyToEmpty = true;
        } else {
            item.leftFiles.append(path);
        }
    }
    return anyToEmpty;
}

void RetentionPurge::execute(Pass &pass, PurgeReport &report)
{
    QSqlDatabase database = m_db->database();
    FilesDue due(*m_db, m_archive);
    for (qsizetype start = 0; start < pass.items.size(); start += BatchSize) {
        const QList<PurgeItem> batch = pass.items.mid(start, BatchSize);
        QList<PurgeItem> done;
        if (!database.transaction())
            RaiseError(m_db->safeMessage(database.lastError().text()));
        try {
            for (const PurgeItem &item : batch) {
                if (apply(pass, item)) {
                    due.add(item.files);
                    done.append(item);
                }
            }
        } catch (const EException &) {
            database.rollback();
            throw;
        }
        if (!database.commit()) {
            const QString error = database.lastError().text();
            database.rollback();
            RaiseError(m_db->safeMessage(error));
        }
        const QStringList removed = due.finish();
        for (const PurgeItem &item : std::as_const(done)) {
            for (const QString &path : item.files)
                if (!removed.contains(path) && QFileInfo::exists(path))
                    report.failedFiles.append(path);
            report.items.append(item);
        }
    }
}

bool RetentionPurge::apply(const Pass &pass, const PurgeItem &item) const
{
    if (pass.kind == PurgeItem::Kind::Images) {
        // A column is emptied when its file goes or stays for another row;
        // a path outside the archive stays for the desk whose archive it is.
        bool changed = false;
        for (const auto &[column, path] : {std::pair{QStringLiteral("ONYUZ"), item.front},
                                           std::pair{QStringLiteral("ARKAYUZ"), item.back}}) {
            if (!path.isEmpty() && (item.files.contains(path) || item.sharedFiles.contains(path)))
                changed = emptyColumn(pass, item, column, path) || changed;
        }
        return changed;
    }
    QSqlQuery query =
        m_db->run(QStringLiteral("DELETE FROM KIMLIK WHERE KIMLIKID=? AND ") + pass.where.sql,
                  QVariantList{item.id} + pass.where.values);
    if (query.numRowsAffected() != 1)
        return false;
    if (m_hasStamps)
        DeletionStamps(*m_db).drop(item.id);
    return true;
}

bool RetentionPurge::emptyColumn(const Pass &pass, const PurgeItem &item, const QString &column,
                                 const QString &path) const
{
    QSqlQuery query = m_db->run(QStringLiteral("UPDATE KIMLIK SET %1=NULL WHERE KIMLIKID=? AND "
                                               "%1=? AND ")
                                        .arg(column) +
                                    pass.where.sql,
                                QVariantList{item.id, path} + pass.where.values);
    return query.numRowsAffected() == 1;
}
