#include "hotel/GuestCardTransfer.h"

#include "store/DatabaseConnection.h"
#include "core/EException.h"
#include "hotel/GuestCardMapping.h"
#include "hotel/HotelStatements.h"
#include "store/IdentityStore.h"
#include "core/Settings.h"
#include "core/UserPrompts.h"

#include <QCoreApplication>
#include <QSqlError>

namespace {

// The hotel's keys are integers; an empty text addresses row 0, as the hotel
// system's own screens do.
qint64 keyOf(const QString &text)
{
    return text.trimmed().toLongLong();
}

} // namespace

GuestCardTransfer::GuestCardTransfer(DatabaseConnection &hotel, IdentityStore &store,
                                     UserPrompts &prompts)
    : m_hotel(hotel), m_store(store), m_prompts(prompts)
{
}

qint64 GuestCardTransfer::transfer(const Reservation &person, qint64 recordId)
{
    const std::optional<QSqlRecord> record = m_store.record(recordId);
    if (!record)
        RaiseError(QCoreApplication::translate("GuestCardTransfer",
                                               "Aktarılacak kimlik kaydı bulunamadı (%1)")
                       .arg(recordId));
    m_hotel.open();
    qint64 cardNumber = keyOf(person.cardId);
    const bool isNew = !cardExists(cardNumber);
    const QString question =
        isNew ? QCoreApplication::translate(
                    "GuestCardTransfer",
                    " ait misafir kartı yaratılıp kimlik bilgileri aktarılacak ?")
              : QCoreApplication::translate(
                    "GuestCardTransfer",
                    " ait misafir kartı bulundu ; Kimlik Bilgilieri Üzerine yazılacak ?");
    if (!m_prompts.askYesNo(person.displayName() + question))
        RaiseError(QCoreApplication::translate("GuestCardTransfer", "Aktarım İptal Edildi"));
    if (isNew)
        cardNumber = takeCardNumber();
    offerWidening(*record);
    writeCard(cardNumber, isNew, *record);
    updatePerson(person, cardNumber, *record);
    if (Settings::flag(Setting::RebuildNameLine))
        rebuildNameLine(person);
    if (m_written)
        m_written();
    m_store.raiseTransferCount(recordId);
    m_prompts.showMessage(
        QCoreApplication::translate("GuestCardTransfer", "Profil Bilgileri Aktarıldı"));
    return cardNumber;
}

QSqlQuery GuestCardTransfer::run(const QString &statement, const QVariantList &values)
{
    QSqlQuery query(m_hotel.database());
    if (!query.prepare(statement))
        RaiseError(m_hotel.safeMessage(query.lastError().text()));
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        RaiseError(m_hotel.safeMessage(query.lastError().text()));
    return query;
}

bool GuestCardTransfer::cardExists(qint64 cardNumber)
{
    QSqlQuery query = run(QStringLiteral("SELECT MID FROM MISAFIR WHERE MID=?"), {cardNumber});
    return query.next();
}

qint64 GuestCardTransfer::takeCardNumber()
{
    QSqlQuery query = run(HotelStatements::takeCardNumber(m_hotel.dialect()), {});
    // Without the counter row every new card would get number 0 and two guests
    // would share one card.
    if (!query.next())
        RaiseError(QCoreApplication::translate(
            "GuestCardTransfer", "Misafir kartı numarası alınamadı : SAYACLAR tablosunda "
                                 "TABLENAME = 'MISAFIR' satırı yok. Otel programında sayacı "
                                 "tanımlayıp tekrar deneyiniz."));
    return query.value(0).toLongLong();
}

void GuestCardTransfer::offerWidening(const QSqlRecord &record)
{
    const QString sizeQuery = HotelStatements::imageColumnSize(m_hotel.dialect());
    if (sizeQuery.isEmpty())
        return;
    QSqlQuery query = run(sizeQuery, {});
    const int size = query.next() ? query.value(0).toInt() : 0;
    // Only the front image path is measured; both columns are widened. An
    // unbounded column (no size) never needs it.
    if (size <= 0 || size >= record.value(QStringLiteral("ONYUZ")).toString().length())
        return;
    if (!m_prompts.askYesNo(QCoreApplication::translate(
            "GuestCardTransfer",
            "Misafir Tablosunda KIMLIKON alanı kısa geldi ;uzunluğu artırılsın mı  ? ")))
        return;
    for (const QString &statement : HotelStatements::widenImageColumns(m_hotel.dialect()))
        m_hotel.execute(statement);
    RaiseError(QCoreApplication::translate(
        "GuestCardTransfer", "Misafir Tablosu Update Edildi Aktarma İşlemini Tekrar Deneyiniz"));
}

void GuestCardTransfer::writeCard(qint64 cardNumber, bool isNew, const QSqlRecord &record)
{
    QStringList columns;
    QVariantList values;
    for (const GuestCardMapping::ColumnValue &pair : GuestCardMapping::values(record)) {
        columns.append(pair.first);
        const QVariant &value = pair.second;
        values.append(value.typeId() == QMetaType::QDateTime && !value.isNull()
                          ? m_hotel.dialect().dateTimeValue(value.toDateTime())
                          : value);
    }
    if (isNew) {
        columns.prepend(QStringLiteral("MID"));
        values.prepend(cardNumber);
        const QString marks =
            QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(','));
        run(QStringLiteral("INSERT INTO MISAFIR (%1) VALUES (%2)")
                .arg(columns.join(QLatin1Char(',')), marks),
            values);
        return;
    }
    values.append(cardNumber);
    run(QStringLiteral("UPDATE MISAFIR SET %1=? WHERE MID=?")
            .arg(columns.join(QStringLiteral("=?,"))),
        values);
}

void GuestCardTransfer::updatePerson(const Reservation &person, qint64 cardNumber,
                                     const QSqlRecord &record)
{
    run(QStringLiteral("UPDATE REZKISI SET MID=?, AD=?, SOYAD=? WHERE REZKISIID=?"),
        {cardNumber, record.value(QStringLiteral("ADI")).toString(),
         record.value(QStringLiteral("SOYADI")).toString(), keyOf(person.personId)});
}

void GuestCardTransfer::rebuildNameLine(const Reservation &person)
{
    const qint64 kno = keyOf(person.kno);
    // The persons in their order within the reservation; the key settles ties
    // so that the line does not change with the server's storage order.
    QSqlQuery query =
        run(QStringLiteral("SELECT AD, SOYAD FROM REZKISI WHERE KNO=? ORDER BY SIRA, REZKISIID"),
            {kno});
    QList<QPair<QString, QString>> names;
    while (query.next())
        names.append({query.value(0).toString(), query.value(1).toString()});
    const QString line = nameLine(names, Settings::flag(Setting::SurnameFirst));
    if (!line.isEmpty())
        run(QStringLiteral("UPDATE RES SET MADI1=? WHERE KNO=?"), {line, kno});
}

QString GuestCardTransfer::nameLine(const QList<QPair<QString, QString>> &namesAndSurnames,
                                    bool surnameFirst)
{
    QStringList parts;
    for (const auto &[name, surname] : namesAndSurnames)
        parts.append(surnameFirst ? surname + QLatin1Char(' ') + name
                                  : name + QLatin1Char(' ') + surname);
    return parts.join(QStringLiteral(" / "));
}
