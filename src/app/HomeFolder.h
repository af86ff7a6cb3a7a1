#pragma once

#include <QString>

/// The folder that holds everything the program keeps: settings, working files,
/// configuration, archive, database, backups.
///
/// $VESIKON_HOME when set; else the executable's folder when it is writable
/// (portable or build-tree run); else $XDG_DATA_HOME/Vesikon. The answer is
/// recomputed on every call, so a test may point it elsewhere at any time.
class HomeFolder
{
public:
    /// Absolute path, without trailing slash. Created when missing.
    static QString path();
    /// `path()` + "/" + relative.
    static QString file(const QString &relative);
    /// Folder of the running executable (what ships with the program lives there).
    static QString executableDir();
};
