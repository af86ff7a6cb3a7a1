#include "store/ArchiveFiles.h"

#include "core/AppValues.h"
#include "core/HomeFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A read takes seconds; a working file this old has lost its read.
constexpr int kLeftoverSeconds = 300;

// The real place of a path: links resolved, so that a link in the archive
// cannot lead the removal out of it.
QString resolved(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath())
                            : folder + QLatin1Char('/') + info.fileName();
}

} // namespace

ArchiveFiles::ArchiveFiles(const QStringList &roots)
{
    for (const QString &root : roots) {
        const QString place = QFileInfo(root).canonicalFilePath();
        if (!place.isEmpty() && !m_roots.contains(place))
            m_roots.append(place);
    }
}

ArchiveFiles ArchiveFiles::ofThisDesk()
{
    return ArchiveFiles({AppValues::archiveRoot(), HomeFolder::file(QStringLiteral("Archive"))});
}

bool ArchiveFiles::inArchive(const QString &path) const
{
    if (path.trimmed().isEmpty())
        return false;
    const QString place = resolved(path);
    for (const QString &root : m_roots)
        if (place.startsWith(root + QLatin1Char('/')))
            return true;
    return false;
}

bool ArchiveFiles::remove(const QString &path) const
{
    if (!inArchive(path))
        return false;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    if (info.isDir())
        return false;
    return QFile::remove(path);
}

QStringList ArchiveFiles::removeWorkingLeftovers(const QString &tempFolder)
{
    QStringList removed;
    const QDateTime before = QDateTime::currentDateTime().addSecs(-kLeftoverSeconds);
    const QDir folder(tempFolder);
    const QFileInfoList entries = folder.entryInfoList(
        {QStringLiteral("lastimage*"), QStringLiteral("selection*"), QStringLiteral("read-*")},
        QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        if (entry.lastModified() > before)
            continue;
        const bool gone = entry.isDir() && !entry.isSymLink()
                              ? QDir(entry.filePath()).removeRecursively()
                              : QFile::remove(entry.filePath());
        if (gone)
            removed.append(entry.filePath());
    }
    return removed;
}
