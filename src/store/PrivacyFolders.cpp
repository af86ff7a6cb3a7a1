#include "store/PrivacyFolders.h"

#include "core/AppValues.h"
#include "store/ConnectionString.h"
#include "store/DatabaseConnection.h"
#include "core/EException.h"
#include "core/HomeFolder.h"
#include "store/IdentityDatabase.h"
#include "core/PrivateFolder.h"
#include "core/Settings.h"

#include <QDir>
#include <QFileInfo>

QStringList PrivacyFolders::inUse(IdentityDatabase &database, const AppValues &values)
{
    QStringList folders{values.tempFolder, AppValues::archiveRoot()};
    try {
        const ConnectionString connection =
            ConnectionString::parse(database.connectionStringFromSettings());
        if (!database.dialect().isServer())
            folders.append(QFileInfo(DatabaseConnection::embeddedPath(connection)).absolutePath());
    } catch (const EException &) {
        // A string that names no database has no folder to look at.
    }
    // A root without a trailing slash is a prefix of the weekday folders'
    // names, not a folder of its own.
    const QString backupRoot = Settings::text(Setting::BackupFolder);
    if (backupRoot.endsWith(QLatin1Char('/')))
        folders.append(QDir::isRelativePath(backupRoot) ? HomeFolder::file(backupRoot)
                                                        : backupRoot);
    return folders;
}

QString PrivacyFolders::warning(IdentityDatabase &database, const AppValues &values)
{
    return PrivateFolder::warningFor(inUse(database, values));
}
