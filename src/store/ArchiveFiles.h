#pragma once

#include <QString>
#include <QStringList>

/// The image files a purge or an erasure may remove. A row names its images
/// by path, and a shared database holds paths of other desks too: only
/// files inside this desk's archive ([Common] "ArchivePath", and the home
/// folder's Archive/) are ever removed, never a file elsewhere a row names.
class ArchiveFiles
{
public:
    explicit ArchiveFiles(const QStringList &roots);
    /// The archive of this desk, as its settings say.
    static ArchiveFiles ofThisDesk();

    /// `path` lies inside one of the archive folders.
    bool inArchive(const QString &path) const;
    /// Removes a file of the archive. True when it is gone afterwards (also
    /// when it was gone before); false for a path outside the archive or a
    /// file that cannot be removed.
    bool remove(const QString &path) const;

    /// Working files of reads that ended without tidying up (a crash, a
    /// kill): copies of recent scans that belong to no guest the program can
    /// name. Files of a read still running (younger than a few minutes) stay.
    /// Returns the paths removed.
    static QStringList removeWorkingLeftovers(const QString &tempFolder);

private:
    QStringList m_roots;
};
