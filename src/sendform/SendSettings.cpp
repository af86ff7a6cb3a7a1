#include "sendform/SendSettings.h"

#include "core/Settings.h"

QString SendSettings::targetCaption()
{
    return Settings::text(Setting::TargetCaption);
}

QString SendSettings::targetClass()
{
    return Settings::text(Setting::TargetClass);
}

void SendSettings::writeTarget(const QString &caption, const QString &className)
{
    Settings::write(Setting::TargetCaption, caption);
    Settings::write(Setting::TargetClass, className);
}

QString SendSettings::hotelConnectionString()
{
    return Settings::text(Setting::HotelConnectionString);
}

SendSettings::Options SendSettings::readOptions()
{
    Options o;
    o.positionMode = Settings::flag(Setting::SendPosition);
    o.tabAfterPosition = Settings::flag(Setting::TabAfterPosition);
    o.enterAfterPosition = Settings::flag(Setting::EnterAfterPosition);
    o.foldCapitals = Settings::flag(Setting::FoldCapitals);
    o.plainBirthDate = Settings::flag(Setting::PlainBirthDate);
    return o;
}

QString SendSettings::translated(const QString &boxName, const QString &value)
{
    return Settings::familyText(Setting::ValueReplacement, {boxName, value});
}

int SendSettings::listPosition(const QString &boxName, const QString &value)
{
    return Settings::familyNumber(Setting::ListPosition, {boxName, value});
}
