#include "core/Settings.h"

#include "core/SettingsStore.h"

#include <QRegularExpression>

namespace {

// "%1", "%2": where a family's names take their parts.
const QRegularExpression &placeholder()
{
    static const QRegularExpression re(QStringLiteral("%\\d"));
    return re;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Whether `name` is `pieces` in order with at least one character between
// each two: the family's parts filled in. The earliest place of each middle
// piece leaves the most room for the rest.
bool filledBetween(const QStringList &pieces, const QString &name)
{
    if (!name.startsWith(pieces.first(), Qt::CaseInsensitive))
        return false;
    qsizetype at = pieces.first().size();
    for (qsizetype i = 1; i + 1 < pieces.size(); ++i) {
        at = name.indexOf(pieces[i], at + 1, Qt::CaseInsensitive);
        if (at < 0)
            return false;
        at += pieces[i].size();
    }
    const QString &last = pieces.last();
    return name.size() - last.size() > at && name.endsWith(last, Qt::CaseInsensitive);
}

// A family's name with its parts free: "%1 Tel" matches "Ofis 2 Tel".
bool matchesFamilyName(const char *pattern, const QString &name)
{
    const QString text = QString::fromUtf8(pattern);
    if (!text.contains(placeholder()))
        return sameName(text, name);
    // The family's name left unfilled is no key of the file.
    if (sameName(text, name))
        return false;
    return filledBetween(text.split(placeholder()), name);
}

} // namespace

bool SettingKey::isFamily() const
{
    return QString::fromUtf8(section).contains(placeholder()) ||
           QString::fromUtf8(key).contains(placeholder());
}

QString Settings::text(const SettingKey &key)
{
    return text(key, key.defaultText());
}

QString Settings::text(const SettingKey &key, const QString &defaultValue)
{
    return SettingsStore::read(kSettingsBase, key.sectionName(), key.keyName(), defaultValue);
}

int Settings::number(const SettingKey &key)
{
    return number(key, key.defaultText().toInt());
}

int Settings::number(const SettingKey &key, int defaultValue)
{
    bool ok = false;
    const int value = text(key, QString::number(defaultValue)).trimmed().toInt(&ok);
    return ok ? value : defaultValue;
}

bool Settings::flag(const SettingKey &key)
{
    return text(key) == QLatin1String("1");
}

void Settings::write(const SettingKey &key, const QString &value)
{
    SettingsStore::write(kSettingsBase, key.sectionName(), key.keyName(), value);
}

QString Settings::filled(const char *name, const QStringList &parts)
{
    const QString text = QString::fromUtf8(name);
    // One pass, so that a part holding "%2" is not filled again.
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int index = i + 1 < text.size() ? text.at(i + 1).digitValue() : -1;
        if (text.at(i) == QLatin1Char('%') && index >= 1 && index <= parts.size()) {
            result += parts.at(index - 1);
            ++i;
        } else {
            result += text.at(i);
        }
    }
    return result;
}

QString Settings::familyText(const SettingKey &family, const QStringList &parts)
{
    return SettingsStore::read(kSettingsBase, filled(family.section, parts),
                               filled(family.key, parts), filled(family.defaultValue, parts));
}

int Settings::familyNumber(const SettingKey &family, const QStringList &parts)
{
    const QString fallback = filled(family.defaultValue, parts);
    bool ok = false;
    const int value = familyText(family, parts).trimmed().toInt(&ok);
    return ok ? value : fallback.toInt();
}

QString Settings::filePath()
{
    return SettingsStore::pathFor(kSettingsBase);
}

const SettingKey *Settings::find(const QString &section, const QString &key)
{
    for (const SettingKey *known : catalogue())
        if (matchesFamilyName(known->section, section) && matchesFamilyName(known->key, key))
            return known;
    return nullptr;
}

const QList<const SettingKey *> &Settings::catalogue()
{
    using namespace Setting;
    static const QList<const SettingKey *> keys{
        &DateSeparator,
        &ScannerName,
        &ScannerVendor,
        &ScannerModel,
        &ShowColourCopy,
        &ArchivePath,
        &DatedArchive,
        &Language,
        &AutoSend,
        &WorkingFileAsJpeg,
        &DefaultResolution,
        &WindowWidth,
        &WindowHeight,
        &DebugPage,
        &OriginalPage,
        &ScanPanelHeight,
        &NationalityAsBirthplace,
        &TargetCaption,
        &TargetClass,
        &SendPosition,
        &TabAfterPosition,
        &EnterAfterPosition,
        &FoldCapitals,
        &PlainBirthDate,
        &AccurateProfile,
        &FastProfile,
        &MinimumTypeScore,
        &EnginePath,
        &EngineLog,
        &ColumnFixDone,
        &LastRetentionPurge,
        &ClearFormBeforeFront,
        &IdentityConnectionString,
        &DuplicateCheck,
        &BackupAtStart,
        &BackupFolder,
        &ImageDays,
        &DeletedDays,
        &RecordYears,
        &HotelConnectionString,
        &RebuildNameLine,
        &SurnameFirst,
        &CompanyName,
        &DocumentationHost,
        &HotelSystemSite,
        &WebSite,
        &InfoAddress,
        &SupportAddress,
        &FeedbackAddress,
        &ManualPath,
        &VideoPath,
        &UpdatesPath,
        &OfficePlace,
        &OfficePhone,
        &ValueReplacement,
        &ListPosition,
    };
    return keys;
}
