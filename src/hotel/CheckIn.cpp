#include "hotel/CheckIn.h"

#include "store/DatabaseConnection.h"
#include "core/EException.h"
#include "hotel/HotelStatements.h"
#include "core/UserPrompts.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

CheckIn::CheckIn(DatabaseConnection &hotel, UserPrompts &prompts)
    : m_hotel(hotel), m_prompts(prompts)
{
}

bool CheckIn::run(const Reservation &reservation)
{
    if (reservation.room.isEmpty())
        RaiseError(QCoreApplication::translate("CheckIn",
                                               "Oda Tanımlı Olmadığı İçin CheckIn Yapılamaz !"));
    if (reservation.status != QStringLiteral("R"))
        RaiseError(QCoreApplication::translate(
            "CheckIn", "Rezervasyon Durumu R Olmadan CheckIn Yapılamaz  !"));
    m_hotel.open();
    // Compared exactly: an arrival that carries a time of day is another date.
    if (reservation.arrival != programDate())
        RaiseError(QCoreApplication::translate("CheckIn",
                                               "Program Tarihi CheckIn Tarihinden Farklıdır !"));
    QSqlQuery query(m_hotel.database());
    query.prepare(HotelStatements::checkIn());
    query.addBindValue(reservation.kno.trimmed().toLongLong());
    if (!query.exec())
        RaiseError(m_hotel.safeMessage(query.lastError().text()));
    // The statement repeats the status and room tests, so a reservation that
    // another station checked in meanwhile changes no row.
    if (query.numRowsAffected() != 1)
        return false;
    m_prompts.showMessage(QCoreApplication::translate("CheckIn", "Oda CheckIn Yapıldı"));
    return true;
}

QDateTime CheckIn::programDate()
{
    QSqlQuery query(m_hotel.database());
    if (!query.exec(QStringLiteral("SELECT TARIH FROM PTARIH")))
        RaiseError(m_hotel.safeMessage(query.lastError().text()));
    // No program date compares unequal to every arrival.
    if (!query.next())
        return QDateTime();
    return storedDateTime(query.value(0)).value_or(QDateTime());
}
