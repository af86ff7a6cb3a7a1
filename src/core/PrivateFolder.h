#pragma once

#include <QString>
#include <QStringList>

/// Folders and files that hold guests' identity data (archived images, the
/// embedded database, its backups, the working files) are for the desk's
/// user alone: folders 0700, files 0600. Folders that already exist keep
/// their rights; the administrator is told about wider ones instead.
class PrivateFolder
{
public:
    /// Creates `path` and every missing parent, each new folder readable by
    /// its owner only. False when the folder is not there afterwards.
    static bool make(const QString &path);
    /// Makes one file readable and writable by its owner only.
    static bool restrictFile(const QString &path);
    /// The folder exists and group or others have any right on it.
    static bool isOpenToOthers(const QString &path);
    /// The folder's rights as an octal number, "0755".
    static QString rightsText(const QString &path);
    /// One status line naming the folders open to others; empty when none is.
    static QString warningFor(const QStringList &folders);
};
