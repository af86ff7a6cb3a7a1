#include "store/GuestData.h"

#include "store/DatabaseConnection.h"
#include "store/DeletionStamps.h"
#include "core/EException.h"
#include "store/FilesDue.h"
#include "store/IdentityDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

QStringList ForgetReport::lines() const
{
    // One arg() call: a "%" in a name must not be taken for a place-holder.
    QStringList result{
        QCoreApplication::translate("ForgetReport", "Kayıt %1 (%2) kalıcı olarak silindi.")
            .arg(QString::number(id), name)};
    for (const QString &file : removedFiles)
        result.append(QCoreApplication::translate("ForgetReport", "Silinen resim: ") + file);
    for (const QString &file : workingFiles)
        result.append(QCoreApplication::translate("ForgetReport", "Çalışma klasöründen silinen: ") +
                      file);
    for (const QString &file : sharedFiles)
        result.append(QCoreApplication::translate(
                          "ForgetReport", "Başka bir kayıtta da kullanıldığı için kalan resim: ") +
                      file);
    for (const QString &file : leftFiles)
        result.append(QCoreApplication::translate(
                          "ForgetReport", "Bu masanın arşivinde olmadığı ya da silinemediği için "
                                          "kalan resim: ") +
                      file);
    result.append(backupNote());
    return result;
}

QString ForgetReport::statusText() const
{
    return QCoreApplication::translate("ForgetReport",
                                       "Kayıt %1 (%2) kalıcı olarak silindi: %3 resim. ")
               .arg(QString::number(id), name, QString::number(removedFiles.size())) +
           backupNote();
}

QString ForgetReport::backupNote() const
{
    if (embedded)
        return QCoreApplication::translate(
            "ForgetReport", "Günlük yedeklerde (Yedek/) en çok yedi gün daha bulunur; "
                            "sonra yedeklerden de çıkar.");
    return QCoreApplication::translate("ForgetReport",
                                       "Veritabanı sunucusunun kendi yedeklerinde, o yedekler "
                                       "saklandığı sürece bulunur.");
}

GuestData::GuestData(IdentityDatabase &database, ArchiveFiles archive, QString tempFolder)
    : m_database(database), m_archive(std::move(archive)), m_tempFolder(std::move(tempFolder))
{
}

QList<QSqlRecord> GuestData::find(Key key, const QString &value)
{
    DatabaseConnection &db = m_database.connection();
    const QString typed = value.trimmed();
    QString where;
    QVariantList values;
    switch (key) {
    case Key::TcNo:
        // A passport carries the national number in either of its fields.
        where = QStringLiteral("TCNO=? OR PASS_NATIONALID=? OR PASS_IDNO=?");
        values = {typed, typed, typed};
        break;
    case Key::PassNo:
        where = QStringLiteral("UPPER(PASS_NO)=?");
        values = {typed.toUpper()};
        break;
    case Key::Id:
        where = QStringLiteral("KIMLIKID=?");
        values = {typed.toLongLong()};
        break;
    }
    QSqlQuery query = db.run(QStringLiteral("SELECT * FROM KIMLIK WHERE ") + where +
                                 QStringLiteral(" ORDER BY KIMLIKID"),
                             values);
    QList<QSqlRecord> rows;
    while (query.next())
        rows.append(query.record());
    return rows;
}

ForgetReport GuestData::forget(qint64 id)
{
    DatabaseConnection &db = m_database.connection();
    QSqlQuery row =
        db.run(QStringLiteral("SELECT ADI, SOYADI, ONYUZ, ARKAYUZ, TCNO, PASS_NO, PASS_IDNO, "
                              "PASS_NATIONALID FROM KIMLIK WHERE KIMLIKID=?"),
               {id});
    if (!row.next())
        RaiseError(
            QCoreApplication::translate("GuestData", "%1 numaralı kayıt bulunamadı.").arg(id));
    ForgetReport report;
    report.id = id;
    report.embedded = !db.dialect().isServer();
    report.name =
        QString(row.value(0).toString() + QLatin1Char(' ') + row.value(1).toString()).trimmed();
    QStringList traces;
    for (int c : {1, 4, 5, 6, 7})
        traces.append(row.value(c).toString().trimmed());
    QStringList images;
    for (int c : {2, 3})
        if (!row.value(c).toString().isEmpty() && !images.contains(row.value(c).toString()))
            images.append(row.value(c).toString());
    row.finish();

    // The files to remove are listed in the row's own transaction and go
    // after it: killed in between, the next purge or erasure finishes them.
    QStringList due;
    for (const QString &path : std::as_const(images)) {
        if (namedElsewhere(id, path))
            report.sharedFiles.append(path);
        else if (!m_archive.inArchive(path))
            report.leftFiles.append(path);
        else
            due.append(path);
    }
    FilesDue files(db, m_archive);
    files.ensureTable();
    const QStringList earlier = files.finish();
    removeRow(id, files, due);
    QStringList removed;
    try {
        removed = files.finish();
    } catch (const EException &) {
        // The row is gone; its files stay listed for the next purge, and
        // the report names them as left.
    }
    for (const QString &path : std::as_const(due)) {
        if (removed.contains(path))
            report.removedFiles.append(path);
        else if (QFileInfo::exists(path))
            report.leftFiles.append(path);
    }
    report.removedFiles += earlier;
    if (!m_tempFolder.isEmpty())
        report.workingFiles = ArchiveFiles::removeWorkingLeftovers(m_tempFolder);
    if (logNames(traces) && QFile::remove(m_engineLog))
        report.workingFiles.append(m_engineLog);
    return report;
}

bool GuestData::logNames(const QStringList &traces) const
{
    // The OCR engine's log holds the text of every read since the program
    // started: a log that names the guest goes with the guest.
    if (m_engineLog.isEmpty())
        return false;
    QFile log(m_engineLog);
    if (!log.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(log.readAll());
    return std::any_of(traces.begin(), traces.end(), [&](const QString &trace) {
        return trace.size() >= 2 && text.contains(trace, Qt::CaseInsensitive);
    });
}

bool GuestData::namedElsewhere(qint64 id, const QString &path)
{
    QSqlQuery query = m_database.connection().run(
        QStringLiteral("SELECT COUNT(*) FROM KIMLIK WHERE KIMLIKID<>? AND "
                       "(ONYUZ=? OR ARKAYUZ=?)"),
        {id, path, path});
    return query.next() && query.value(0).toLongLong() > 0;
}

void GuestData::removeRow(qint64 id, FilesDue &files, const QStringList &due)
{
    DatabaseConnection &db = m_database.connection();
    DeletionStamps stamps(db);
    const bool withStamps = stamps.tableExists();
    QSqlDatabase database = db.database();
    if (!database.transaction())
        RaiseError(db.safeMessage(database.lastError().text()));
    try {
        db.run(QStringLiteral("DELETE FROM KIMLIK WHERE KIMLIKID=?"), {id});
        if (withStamps)
            stamps.drop(id);
        files.add(due);
    } catch (const EException &) {
        database.rollback();
        throw;
    }
    if (!database.commit()) {
        const QString error = database.lastError().text();
        database.rollback();
        RaiseError(db.safeMessage(error));
    }
}
