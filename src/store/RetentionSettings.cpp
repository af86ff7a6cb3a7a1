#include "store/RetentionSettings.h"

#include "core/Clock.h"
#include "core/Settings.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// A negative number keeps the data, as 0 does; beyond `most` the limit
// would fall before any date a database holds.
int readCount(const SettingKey &key, int most)
{
    return std::clamp(Settings::number(key), 0, most);
}

} // namespace

RetentionSettings RetentionSettings::read()
{
    RetentionSettings settings;
    settings.imageDays = readCount(Setting::ImageDays, 365000);
    settings.deletedDays = readCount(Setting::DeletedDays, 365000);
    settings.recordYears = readCount(Setting::RecordYears, 1000);
    return settings;
}

QString RetentionSettings::explanation()
{
    return QCoreApplication::translate(
        "RetentionSettings",
        "[Gizlilik] \"Resim Saklama Gunu\": arşivdeki kimlik resimleri, kaydın kaydedildiği "
        "günden bu kadar gün sonra silinir; kayıt kalır.\n"
        "[Gizlilik] \"Silinen Kayit Saklama Gunu\": \"Kimlik Sil\" ile silindi işaretlenen "
        "kayıtlar, resimleriyle birlikte bu kadar gün sonra kalıcı olarak silinir.\n"
        "[Gizlilik] \"Kayit Saklama Yili\": her kayıt, resimleriyle birlikte, giriş tarihinden "
        "bu kadar yıl sonra kalıcı olarak silinir.\n"
        "0 hiçbir şeyi silmez. Temizlik her gün ilk açılışta yapılır; bugün giriş yapan "
        "misafirin kaydına dokunulmaz.");
}

bool RetentionSettings::dueAtStart(const Clock &clock)
{
    const QString last = Settings::text(Setting::LastRetentionPurge);
    return last != clock.today().toString(Qt::ISODate);
}

void RetentionSettings::markRun(const Clock &clock)
{
    Settings::write(Setting::LastRetentionPurge, clock.today().toString(Qt::ISODate));
}
