#include "core/PrivateFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

constexpr QFile::Permissions kFolderRights = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions kFileRights = QFile::ReadOwner | QFile::WriteOwner;

// Mode bits straight from the file system: Qt's permission flags fold the
// owner and the current user together.
int modeOf(const QString &path)
{
    struct stat info {
    };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}

} // namespace

bool PrivateFolder::make(const QString &path)
{
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    if (QFileInfo(clean).isDir())
        return true;
    // Parents first, so that every folder this call creates is closed.
    QStringList missing;
    QString step = clean;
    while (!step.isEmpty() && !QFileInfo::exists(step)) {
        missing.prepend(step);
        const QString parent = QFileInfo(step).absolutePath();
        if (parent == step)
            break;
        step = parent;
    }
    for (const QString &folder : std::as_const(missing)) {
        if (!QDir().mkdir(folder, kFolderRights) && !QFileInfo(folder).isDir())
            return false;
    }
    return QFileInfo(clean).isDir();
}

bool PrivateFolder::restrictFile(const QString &path)
{
    return QFile::setPermissions(path, kFileRights);
}

bool PrivateFolder::isOpenToOthers(const QString &path)
{
    if (!QFileInfo(path).isDir())
        return false;
    const int mode = modeOf(path);
    return mode >= 0 && (mode & 077) != 0;
}

QString PrivateFolder::rightsText(const QString &path)
{
    const int mode = modeOf(path);
    return mode < 0 ? QString() : QStringLiteral("0%1").arg(mode, 3, 8, QLatin1Char('0'));
}

QString PrivateFolder::warningFor(const QStringList &folders)
{
    QStringList open;
    for (const QString &folder : folders) {
        const QString clean = QDir::cleanPath(folder);
        const QString entry = clean + QStringLiteral(" (") + rightsText(clean) + QLatin1Char(')');
        if (isOpenToOthers(clean) && !open.contains(entry))
            open.append(entry);
    }
    if (open.isEmpty())
        return QString();
    return QCoreApplication::translate(
               "PrivateFolder", "Uyarı: kimlik verisi tutan klasör başka kullanıcılara da açık: ") +
           open.join(QStringLiteral(", ")) +
           QCoreApplication::translate("PrivateFolder",
                                       ". Yalnız sahibine açmak için: chmod 700 <klasör>");
}
