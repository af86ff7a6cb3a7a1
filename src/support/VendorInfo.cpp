#include "support/VendorInfo.h"

#include "core/SettingsStore.h"

#include <QCoreApplication>

namespace {

QString read(const char *key, const char *defaultValue)
{
    return ReadSetting(kSettingsBase, QStringLiteral("Destek"), QString::fromUtf8(key),
                       QString::fromUtf8(defaultValue));
}

} // namespace

VendorInfo VendorInfo::fromSettings()
{
    VendorInfo v;
    v.companyName = read("Firma Adi", "Vesikon");
    v.documentationHost = read("Dokuman Sunucusu", "");
    v.hotelSystemSite = read("Otel Sistemi Web Sitesi", "");
    v.webSite = read("Web Sitesi", "");
    v.infoAddress = read("Bilgi EPosta", "");
    v.supportAddress = read("Destek EPosta", "");
    v.feedbackAddress = read("Yorum EPosta", "");
    v.manualPath = read("Klavuz Yolu", "/ftpnovra/Vesikon/klavuz/klavuz.mht");
    v.videoPath = read("Video Yolu", "/ftpnovra/VesikonVideo/Vesikon.html");
    v.updatesPath =
        read("Guncellemeler Yolu", "/yeniservis/newservis/guncellemeler.asp?q_PROGADI=Vesikon");
    for (const char *office : {"Ofis 1", "Ofis 2", "Ofis 3", "Ofis 4", "Çağrı Merkezi"}) {
        const QString key = QString::fromUtf8(office);
        v.offices.append({read((key + QStringLiteral(" Yeri")).toUtf8().constData(), ""),
                          read((key + QStringLiteral(" Tel")).toUtf8().constData(), "")});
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
        .arg(SettingsStore::pathFor(kSettingsBase));
}
