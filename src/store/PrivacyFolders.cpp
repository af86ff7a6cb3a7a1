#include "PrivacyFolders.h"

#include "AppValues.h"
#include "ConnectionString.h"
#include "DatabaseConnection.h"
#include "EException.h"
#include "HomeFolder.h"
#include "IdentityDatabase.h"
#include "PrivateFolder.h"
#include "SettingsStore.h"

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
    const QString backupRoot =
        ReadSetting(kSettingsBase, QStringLiteral("Yedekleme"),
                    QStringLiteral("Otomatik Yedekleme Dizini"), QStringLiteral("Yedek/"));
    if (backupRoot.endsWith(QLatin1Char('/')))
        folders.append(QDir::isRelativePath(backupRoot) ? HomeFolder::file(backupRoot)
                                                        : backupRoot);
    return folders;
}

QString PrivacyFolders::warning(IdentityDatabase &database, const AppValues &values)
{
    return PrivateFolder::warningFor(inUse(database, values));
}
