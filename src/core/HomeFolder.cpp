#include "core/HomeFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

QString HomeFolder::executableDir()
{
    // /proc/self/exe works before (or without) a QCoreApplication.
    char buffer[4096];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (length <= 0)
        return QDir::currentPath();
    buffer[length] = '\0';
    return QFileInfo(QString::fromLocal8Bit(buffer)).absolutePath();
}

namespace {

bool isOwnFolder(const QString &exeDir)
{
    const QDir dir(exeDir);
    return dir.exists(HomeFolder::portableMarker()) ||
           dir.exists(QStringLiteral("CMakeCache.txt")) ||
           dir.exists(QStringLiteral("../CMakeCache.txt"));
}

} // namespace

QString HomeFolder::homeFor(const QString &exeDir)
{
    const QString fromEnv = qEnvironmentVariable("VESIKON_HOME");
    if (!fromEnv.isEmpty())
        return QDir(fromEnv).absolutePath();
    if (isOwnFolder(exeDir) && QFileInfo(exeDir).isWritable())
        return exeDir;
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty())
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    return dataHome + QStringLiteral("/Vesikon");
}

QString HomeFolder::path()
{
    const QString home = homeFor(executableDir());
    QDir().mkpath(home);
    return home;
}

QString HomeFolder::file(const QString &relative)
{
    return path() + QLatin1Char('/') + relative;
}
