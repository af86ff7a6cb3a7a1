#pragma once

#include <QString>

/// The folder that holds everything the program keeps: settings, working files,
/// configuration, archive, database, backups.
///
/// $VESIKON_HOME when set; else the executable's folder when it is a portable
/// copy (a file "vesikon.portable" beside the program) or a build tree (a
/// CMakeCache.txt there or one folder up), and writable; else
/// $XDG_DATA_HOME/Vesikon. An installed program's folder is never the home,
/// even for root, who can write /usr/bin. The answer is recomputed on every
/// call, so a test may point it elsewhere at any time.
class HomeFolder
{
public:
    /// Absolute path, without trailing slash. Created when missing.
    static QString path();
    /// `path()` + "/" + relative.
    static QString file(const QString &relative);
    /// Folder of the running executable (what ships with the program lives there).
    static QString executableDir();
    /// The home a program in `exeDir` uses, by the rule above.
    static QString homeFor(const QString &exeDir);
    /// The marker that makes a program's folder its home.
    static QString portableMarker() { return QStringLiteral("vesikon.portable"); }
};
