#include "store/FilesDue.h"

#include "store/DatabaseConnection.h"
#include "core/EException.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

FilesDue::FilesDue(DatabaseConnection &db, ArchiveFiles archive)
    : m_db(db), m_archive(std::move(archive))
{
}

void FilesDue::ensureTable()
{
    QSqlQuery probe(m_db.database());
    if (!probe.exec(QStringLiteral("SELECT DOSYA FROM KIMLIK_DOSYA_SIL WHERE 1=0")))
        m_db.execute(m_db.dialect().createFilesDueStatement());
}

void FilesDue::add(const QStringList &paths)
{
    for (const QString &path : paths)
        if (!path.isEmpty())
            m_db.run(QStringLiteral("INSERT INTO KIMLIK_DOSYA_SIL (DOSYA) VALUES (?)"), {path});
}

QStringList FilesDue::finish()
{
    QStringList listed;
    {
        QSqlQuery query =
            m_db.run(QStringLiteral("SELECT DISTINCT DOSYA FROM KIMLIK_DOSYA_SIL"), {});
        while (query.next())
            listed.append(query.value(0).toString());
    }
    QStringList removed;
    for (const QString &path : std::as_const(listed)) {
        // A row saved since may name the file again: then it stays for it.
        if (!named(path) && m_archive.inArchive(path)) {
            const bool existed = QFileInfo::exists(path);
            if (!m_archive.remove(path))
                continue; // still listed for the next time
            if (existed)
                removed.append(path);
        }
        m_db.run(QStringLiteral("DELETE FROM KIMLIK_DOSYA_SIL WHERE DOSYA=?"), {path});
    }
    return removed;
}

bool FilesDue::named(const QString &path) const
{
    QSqlQuery query = m_db.run(
        QStringLiteral("SELECT COUNT(*) FROM KIMLIK WHERE ONYUZ=? OR ARKAYUZ=?"), {path, path});
    return query.next() && query.value(0).toLongLong() > 0;
}
