#include "core/AppValues.h"

#include "core/Clock.h"
#include "core/HomeFolder.h"
#include "core/PrivateFolder.h"
#include "core/SettingsStore.h"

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

QString read(const char *section, const char *key, const QString &defaultValue)
{
    return ReadSetting(kSettingsBase, QString::fromUtf8(section), QString::fromUtf8(key),
                       defaultValue);
}

} // namespace

QString AppValues::readDateSeparator()
{
    return read("Common", "Tarih Ayiraci", QStringLiteral("."));
}

QString AppValues::archiveRoot()
{
    return withSlash(read("Common", "ArchivePath", HomeFolder::file(QStringLiteral("Archive/"))));
}

QString AppValues::archiveFolderFor(const Clock &clock)
{
    QString folder = archiveRoot();
    if (read("Common", "Archive\\YYYY\\MM\\DD\\ klasorunu kullan", QStringLiteral("0")) ==
        QLatin1String("1")) {
        const QDate today = clock.today();
        folder += QStringLiteral("%1/%2/%3/").arg(today.year()).arg(today.month()).arg(today.day());
    }
    return makePrivateFolder(folder);
}

AppValues AppValues::readAtCreation(const Clock &clock)
{
    AppValues v;
    v.tempFolder = makePrivateFolder(HomeFolder::file(QStringLiteral("temp/")));
    v.showColourCopy = SettingsStore::readFlag(QStringLiteral("Common"),
                                               QStringLiteral("Orjinal Resmi Goster"), false);
    v.autoSend = SettingsStore::readFlag(QStringLiteral("Tarama Sonrası"),
                                         QStringLiteral("Otomatik Forma Gonder"), false);
    v.archiveFolder = archiveFolderFor(clock);
    v.configFolder = makeFolder(HomeFolder::file(QStringLiteral("Config/")));
    v.mappingFile = v.configFolder + QStringLiteral("PostInfo2.cfg");
    v.templateFile = v.configFolder + QStringLiteral("KimlikTanim.cfg");
    v.engineLogFile = v.configFolder + QStringLiteral("OCRLog.txt");
    v.scannerName = read("Common", "Default Scanner", QString());
    v.dateSeparator = readDateSeparator();
    v.defaultResolution = SettingsStore::readInt(QStringLiteral("Scanner"),
                                                 QStringLiteral("Default Resolution"), 300);
    v.nationalityAsBirthplace = SettingsStore::readFlag(
        QStringLiteral("Aktarim"), QStringLiteral("Pasaportta Uyrugu Dogum Yerine de Yaz"), true);
    v.accurateProfile = read("OCR", "Hassas Profile", QStringLiteral("DocumentArchiving_Accuracy"));
    v.fastProfile = read("OCR", "Hizli Profile", QStringLiteral("DocumentArchiving_Speed"));
    v.minimumTypeScore =
        SettingsStore::readInt(QStringLiteral("OCR"),
                               QStringLiteral("Kimlik Tipi Secimi İçin Min Skor %"), 65) /
        100.0;
    return v;
}

void AppValues::rereadAfterSettings()
{
    scannerName = read("Common", "Default Scanner", QString());
    dateSeparator = readDateSeparator();
    defaultResolution = SettingsStore::readInt(QStringLiteral("Scanner"),
                                               QStringLiteral("Default Resolution"), 300);
    accurateProfile = read("OCR", "Hassas Profile", QStringLiteral("DocumentArchiving_Accuracy"));
    fastProfile = read("OCR", "Hizli Profile", QStringLiteral("DocumentArchiving_Speed"));
    minimumTypeScore =
        SettingsStore::readInt(QStringLiteral("OCR"),
                               QStringLiteral("Kimlik Tipi Secimi İçin Min Skor %"), 65) /
        100.0;
}
