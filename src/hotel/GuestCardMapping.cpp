#include "hotel/GuestCardMapping.h"

#include "store/SqlDialect.h"

namespace {

QString textOf(const QSqlRecord &record, const char *column)
{
    const QVariant value = record.value(QString::fromLatin1(column));
    return value.isNull() ? QString(QLatin1String("")) : value.toString();
}

} // namespace

QString GuestCardMapping::sexCode(const QString &passportSex)
{
    if (passportSex == QStringLiteral("M"))
        return QStringLiteral("E");
    if (passportSex == QStringLiteral("F"))
        return QStringLiteral("K");
    return passportSex;
}

QList<GuestCardMapping::ColumnValue> GuestCardMapping::values(const QSqlRecord &record)
{
    const auto t = [&](const char *column) { return QVariant(textOf(record, column)); };
    QString documentNo = textOf(record, "SERINO");
    if (const QString passport = textOf(record, "PASS_NO"); !passport.isEmpty())
        documentNo = passport;
    const std::optional<QDateTime> born =
        storedDateTime(record.value(QStringLiteral("DOGUMTARIHI")));
    return {
        {QStringLiteral("KIMLIKON"), t("ONYUZ")},
        {QStringLiteral("KIMLIKARKA"), t("ARKAYUZ")},
        {QStringLiteral("AD"), t("ADI")},
        {QStringLiteral("SOYAD"), t("SOYADI")},
        {QStringLiteral("KIMLIKTURU"), t("BELGETIPI")},
        {QStringLiteral("KIMLIKNO"), documentNo},
        {QStringLiteral("VATNO"), t("TCNO")},
        {QStringLiteral("DOGUMTARIHI"),
         born ? QVariant(*born) : QVariant(QMetaType(QMetaType::QDateTime))},
        {QStringLiteral("UYRUK"), t("PASS_UYRUK")},
        {QStringLiteral("TEL1"), t("TEL")},
        {QStringLiteral("EMAIL"), t("EMAIL")},
        {QStringLiteral("BABAADI"), t("BABAADI")},
        {QStringLiteral("DOGUMYERI"), t("DOGUMYERI")},
        {QStringLiteral("ANNEADI"), t("ANAADI")},
        {QStringLiteral("MHALI"), t("MEDENIHALI")},
        {QStringLiteral("NKOIL"), t("NKO_IL")},
        {QStringLiteral("NKOILCE"), t("NKO_ILCE")},
        {QStringLiteral("NKOMAHALLE"), t("NKO_MAHALLEKOY")},
        {QStringLiteral("NCILT"), t("NKO_CILTNO")},
        {QStringLiteral("NAILESIRA"), t("NKO_AILESIRANO")},
        {QStringLiteral("NSIRANO"), t("NKO_SIRANO")},
        {QStringLiteral("ADRES1"), t("ADRES")},
        {QStringLiteral("ULKE"), t("PASS_UYRUK")},
        {QStringLiteral("CINSIYETI"), sexCode(textOf(record, "PASS_CINSIYET"))},
    };
}
