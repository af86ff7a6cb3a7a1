#include "VendorInfo.h"

#include "SettingsStore.h"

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
    v.companyName = read("Firma Adi", "Vesikon Yazılım");
    v.documentationHost = read("Dokuman Sunucusu", "https://docs.example.com");
    v.hotelSystemSite = read("Otel Sistemi Web Sitesi", "https://hotel.example.com");
    v.webSite = read("Web Sitesi", "https://www.example.com");
    v.infoAddress = read("Bilgi EPosta", "info@example.com");
    v.supportAddress = read("Destek EPosta", "destek@example.com");
    v.feedbackAddress = read("Yorum EPosta", "yorum@example.com");
    const char *places[] = {"Ofis 1", "Ofis 2", "Ofis 3", "Ofis 4", "Çağrı Merkezi"};
    const char *defaults[] = {"İstanbul", "Ankara", "İzmir", "Antalya", "Çağrı Merkezi"};
    for (int i = 0; i < 5; ++i) {
        const QString key = QString::fromUtf8(places[i]);
        v.offices.append({read((key + QStringLiteral(" Yeri")).toUtf8().constData(), defaults[i]),
                          read((key + QStringLiteral(" Tel")).toUtf8().constData(),
                               "0 000 000 00 00")});
    }
    return v;
}
