#include "core/AppValues.h"

#include "core/Clock.h"
#include "core/HomeFolder.h"
#include "core/PrivateFolder.h"
#include "core/Settings.h"

#include <QDir>

namespace {

QString withSlash(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

QString makeFolder(const QString &path)
{
    QDir().mkpath(path);
    return path;
}

// Archive and working files hold guests' identity data.
QString makePrivateFolder(const QString &path)
{
    PrivateFolder::make(path);
    return path;
}

} // namespace

QString AppValues::readDateSeparator()
{
    return Settings::text(Setting::DateSeparator);
}

QString AppValues::archiveRoot()
{
    return withSlash(
        Settings::text(Setting::ArchivePath, HomeFolder::file(QStringLiteral("Archive/"))));
}

QString AppValues::archiveFolderFor(const Clock &clock)
{
    QString folder = archiveRoot();
    if (Settings::flag(Setting::DatedArchive)) {
        const QDate today = clock.today();
        folder += QStringLiteral("%1/%2/%3/").arg(today.year()).arg(today.month()).arg(today.day());
    }
    return makePrivateFolder(folder);
}

int AppValues::configuredResolution()
{
    return Settings::number(Setting::DefaultResolution);
}

AppValues AppValues::readAtCreation(const Clock &clock)
{
    AppValues v;
    v.tempFolder = makePrivateFolder(HomeFolder::file(QStringLiteral("temp/")));
    v.showColourCopy = Settings::flag(Setting::ShowColourCopy);
    v.autoSend = Settings::flag(Setting::AutoSend);
    v.archiveFolder = archiveFolderFor(clock);
    v.configFolder = makeFolder(HomeFolder::file(QStringLiteral("Config/")));
    v.mappingFile = v.configFolder + QStringLiteral("PostInfo2.cfg");
    v.templateFile = v.configFolder + QStringLiteral("KimlikTanim.cfg");
    v.engineLogFile = v.configFolder + QStringLiteral("OCRLog.txt");
    v.rereadAfterSettings();
    v.nationalityAsBirthplace = Settings::flag(Setting::NationalityAsBirthplace);
    return v;
}

void AppValues::rereadAfterSettings()
{
    scannerName = Settings::text(Setting::ScannerName);
    dateSeparator = readDateSeparator();
    defaultResolution = configuredResolution();
    accurateProfile = Settings::text(Setting::AccurateProfile);
    fastProfile = Settings::text(Setting::FastProfile);
    minimumTypeScore = Settings::number(Setting::MinimumTypeScore) / 100.0;
}
