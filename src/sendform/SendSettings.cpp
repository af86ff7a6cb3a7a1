#include "sendform/SendSettings.h"

#include "core/SettingsStore.h"

namespace {

const QString kSection = QStringLiteral("Aktarim");

QString read(const QString &section, const QString &key, const QString &defaultValue)
{
    return ReadSetting(kSettingsBase, section, key, defaultValue);
}

bool flag(const char *key, bool defaultOn)
{
    return SettingsStore::readFlag(kSection, QString::fromUtf8(key), defaultOn);
}

} // namespace

QString SendSettings::targetCaption()
{
    return read(kSection, QStringLiteral("Aktarilacak Form Adi"), QString());
}

QString SendSettings::targetClass()
{
    return read(kSection, QStringLiteral("Aktarilacak Form Class"), QString());
}

void SendSettings::writeTarget(const QString &caption, const QString &className)
{
    WriteSetting(kSettingsBase, kSection, QStringLiteral("Aktarilacak Form Adi"), caption);
    WriteSetting(kSettingsBase, kSection, QStringLiteral("Aktarilacak Form Class"), className);
}

QString SendSettings::hotelConnectionString()
{
    return read(QStringLiteral("Pelinta Otel"), QStringLiteral("ConnectionStr"), QString());
}

SendSettings::Options SendSettings::readOptions()
{
    Options o;
    o.positionMode = flag("Comboboxlara SiraNo Gonder", false);
    o.tabAfterPosition = flag("SiraNodan Sonra Tab Gonder", false);
    o.enterAfterPosition = flag("SiraNodan Sonra Enter Gonder", false);
    o.foldCapitals = flag("ÜÇÖİŞĞ ile UCOSIG ile degistir", false);
    o.plainBirthDate = flag("Dogum Tarihinde . veya / gönderme", true);
    return o;
}

QString SendSettings::translated(const QString &boxName, const QString &value)
{
    return read(boxName + QStringLiteral(" Aktariminda Degistir"), value, value);
}

int SendSettings::listPosition(const QString &boxName, const QString &value)
{
    bool ok = false;
    const int n = read(boxName, value + QStringLiteral(" SiraNosu"), QStringLiteral("-1"))
                      .trimmed()
                      .toInt(&ok);
    return ok ? n : -1;
}
