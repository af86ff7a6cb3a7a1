#include "support/VendorInfo.h"

#include "core/Settings.h"

#include <QCoreApplication>

VendorInfo VendorInfo::fromSettings()
{
    VendorInfo v;
    v.companyName = Settings::text(Setting::CompanyName);
    v.documentationHost = Settings::text(Setting::DocumentationHost);
    v.hotelSystemSite = Settings::text(Setting::HotelSystemSite);
    v.webSite = Settings::text(Setting::WebSite);
    v.infoAddress = Settings::text(Setting::InfoAddress);
    v.supportAddress = Settings::text(Setting::SupportAddress);
    v.feedbackAddress = Settings::text(Setting::FeedbackAddress);
    v.manualPath = Settings::text(Setting::ManualPath);
    v.videoPath = Settings::text(Setting::VideoPath);
    v.updatesPath = Settings::text(Setting::UpdatesPath);
    for (const char *office : {"Ofis 1", "Ofis 2", "Ofis 3", "Ofis 4", "Çağrı Merkezi"}) {
        const QString name = QString::fromUtf8(office);
        v.offices.append({Settings::familyText(Setting::OfficePlace, {name}),
                          Settings::familyText(Setting::OfficePhone, {name})});
    }
    return v;
}

bool VendorInfo::contactsComplete() const
{
    bool anyPhone = false;
    for (const Office &office : offices)
        anyPhone = anyPhone || !office.phone.isEmpty();
    return anyPhone && !webSite.isEmpty() && !infoAddress.isEmpty() && !supportAddress.isEmpty();
}

QString VendorInfo::settingsHint()
{
    return QCoreApplication::translate(
               "VendorInfo", "Destek bilgilerini sistem yöneticisi %1 dosyasının [Destek] "
                             "bölümüne girer.")
        .arg(Settings::filePath());
}
