#include "store/DailyBackup.h"

#include "core/Clock.h"
#include "store/ConnectionString.h"
#include "store/DatabaseConnection.h"
#include "core/EException.h"
#include "core/HomeFolder.h"
#include "store/IdentityDatabase.h"
#include "core/PrivateFolder.h"
#include "core/Settings.h"
#include "core/StatusSink.h"
#include "core/UserPrompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

DailyBackup::DailyBackup(IdentityDatabase &database, UserPrompts &prompts, StatusSink &status,
                         const Clock &clock)
    : m_database(database), m_prompts(prompts), m_status(status), m_clock(clock)
{
}

bool DailyBackup::enabledAtStart()
{
    return Settings::flag(Setting::BackupAtStart);
}

QString DailyBackup::weekdayFolder(int dayOfWeek)
{
    static const char *names[] = {"Pzt", "Sali", "Cars", "Pers", "Cuma", "Cmts", "Pazar"};
    return dayOfWeek >= 1 && dayOfWeek <= 7 ? QString::fromLatin1(names[dayOfWeek - 1]) : QString();
}

QStringList DailyBackup::removeLeftovers()
{
    // A backup stopped mid-way (a kill, a power cut) leaves its side file
    // and journal, readable copies of the guests' records.
    QStringList removed;
    const QString root = backupRoot();
    for (int day = 1; day <= 7; ++day) {
        const QDir folder(root + weekdayFolder(day));
        for (const QString &name :
             folder.entryList({QStringLiteral("*.part"), QStringLiteral("*.part-journal")},
                              QDir::Files | QDir::Hidden | QDir::System))
            if (QFile::remove(folder.filePath(name)))
                removed.append(folder.filePath(name));
    }
    return removed;
}

QString DailyBackup::backupRoot()
{
    const QString root = Settings::text(Setting::BackupFolder);
    return QDir::isRelativePath(root) ? HomeFolder::file(root) : root;
}

QString DailyBackup::targetFor(const QString &databasePath) const
{
    // Nothing goes between the root and the weekday: a root without a
    // trailing slash gives "…/BackupCars", as the setting's users know it.
    const QString root = Settings::text(Setting::BackupFolder);
    QString folder = root + weekdayFolder(m_clock.today().dayOfWeek()) + QLatin1Char('/');
    if (QDir::isRelativePath(folder))
        folder = HomeFolder::file(folder);
    return folder + QFileInfo(databasePath).fileName();
}

void DailyBackup::run()
{
    const ConnectionString connection =
        ConnectionString::parse(m_database.connectionStringFromSettings());
    if (SqlDialect::forConnection(connection).isServer()) {
        m_status.showStatus(
            QCoreApplication::translate("DailyBackup", "SQL Serverda Otomatk Yedekleme Yapılamaz"));
        return;
    }
    const QString path = DatabaseConnection::embeddedPath(connection);
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        m_status.showStatus(
            QCoreApplication::translate("DailyBackup", "Yedeklenecek Dosya Bulunamadı : ") + path);
        return;
    }
    const QString target = targetFor(path);
    try {
        if (!copyNeeded(target) ||
            !m_prompts.askYesNo(QCoreApplication::translate(
                "DailyBackup", "Bu Gün Yedek Alınması Gerekiyor; Onaylıyor musunuz ?")))
            return;
        m_status.showStatus(QCoreApplication::translate("DailyBackup", "Yedekleniyor : ") + path +
                            QStringLiteral(" --> ") + target);
        if (!PrivateFolder::make(QFileInfo(target).absolutePath()))
            RaiseError(QCoreApplication::translate("DailyBackup", "Klasör oluşturulamadı : ") +
                       QFileInfo(target).absolutePath());
        if (m_busy)
            m_busy(true);
        const auto idle = qScopeGuard([this] {
            if (m_busy)
                m_busy(false);
        });
        m_database.close();
        copy(path, target);
        m_status.showStatus(QCoreApplication::translate("DailyBackup", "Yedeklendi : ") + path +
                            QStringLiteral(" --> ") + target);
    } catch (const EException &e) {
        m_prompts.showError(e.message());
    }
}

bool DailyBackup::copyNeeded(const QString &target) const
{
    const QFileInfo copy(target);
    if (!copy.exists())
        return true;
    // A copy that cannot be read is left alone rather than overwritten.
    if (!copy.isReadable())
        return false;
    return copy.lastModified().date() != m_clock.today();
}

void DailyBackup::copy(const QString &source, const QString &target)
{
    // The snapshot goes to a side file first: a copy that breaks off leaves
    // last week's copy in place instead of a torn one.
    const QString partial = target + QStringLiteral(".part");
    QFile::remove(partial);
    QFile::remove(partial + QStringLiteral("-journal"));
    // Created empty and private before the first byte: SQLite writes into
    // it and gives its journal the same rights, so no guest's name is ever
    // readable by others, not even in a copy that breaks off.
    {
        QFile side(partial);
        if (!side.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                       QFile::ReadOwner | QFile::WriteOwner))
            RaiseError(QCoreApplication::translate("DailyBackup", "Yedek dosyası yazılamadı : ") +
                       partial);
    }
    const QString name = QStringLiteral("vesikon-backup");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(source);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000;QSQLITE_OPEN_READONLY"));
        QString error;
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("VACUUM INTO ?"));
            query.addBindValue(partial);
            if (!query.exec())
                error = query.lastError().text();
        }
        db.close();
        if (!error.isEmpty()) {
            QSqlDatabase::removeDatabase(name);
            QFile::remove(partial);
            RaiseError(QCoreApplication::translate("DailyBackup", "Yedekleme yapılamadı : ") +
                       error);
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (QFile::exists(target) && !QFile::remove(target)) {
        QFile::remove(partial);
        RaiseError(QCoreApplication::translate("DailyBackup", "Eski yedek silinemedi : ") + target);
    }
    PrivateFolder::restrictFile(partial);
    if (!QFile::rename(partial, target))
        RaiseError(QCoreApplication::translate("DailyBackup", "Yedek dosyası yazılamadı : ") +
                   target);
    QFile stamped(target);
    if (stamped.open(QIODevice::ReadWrite))
        stamped.setFileTime(m_clock.now(), QFileDevice::FileModificationTime);
}
