#include "store/RetentionSettings.h"

#include "core/Clock.h"
#include "core/SettingsStore.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

const QString kSection = QStringLiteral("Gizlilik");
const QString kImageDays = QStringLiteral("Resim Saklama Gunu");
const QString kDeletedDays = QStringLiteral("Silinen Kayit Saklama Gunu");
const QString kRecordYears = QStringLiteral("Kayit Saklama Yili");
// The day of the last purge at start, as yyyy-MM-dd.
const QString kLastRunSection = QStringLiteral("Reserved");
const QString kLastRunKey = QStringLiteral("Son Saklama Temizligi");

// A negative number keeps the data, as 0 does; beyond `most` the limit
// would fall before any date a database holds.
int readCount(const QString &key, int most)
{
    return std::clamp(SettingsStore::readInt(kSection, key, 0), 0, most);
}

} // namespace

RetentionSettings RetentionSettings::read()
{
    RetentionSettings settings;
    settings.imageDays = readCount(kImageDays, 365000);
    settings.deletedDays = readCount(kDeletedDays, 365000);
    settings.recordYears = readCount(kRecordYears, 1000);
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
    const QString last = ReadSetting(kSettingsBase, kLastRunSection, kLastRunKey, QString());
    return last != clock.today().toString(Qt::ISODate);
}

void RetentionSettings::markRun(const Clock &clock)
{
    WriteSetting(kSettingsBase, kLastRunSection, kLastRunKey, clock.today().toString(Qt::ISODate));
}
