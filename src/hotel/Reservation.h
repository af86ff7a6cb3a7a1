#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

/// One person of a reservation as the reservation list shows it. Texts are
/// empty where the hotel database holds no value.
struct Reservation {
    QString room;      // RES.ODANO
    QString order;     // REZKISI.SIRA
    QString name;      // AD
    QString surname;   // SOYAD
    QString kno;       // RES.KNO
    QString status;    // RES.DURUM
    QDateTime arrival; // RES.CITARIHI (invalid when empty)
    QDateTime departure;
    QString personId; // REZKISI.REZKISIID
    QString cardId;   // REZKISI.MID

    /// "AD SOYAD", as the questions name the guest.
    QString displayName() const { return name + QLatin1Char(' ') + surname; }
};

/// What "&Listele" filters on; empty texts filter nothing.
struct ReservationFilter {
    QDate arrival;
    QString room;
    QString name;
    QString surname;
    QString status;
};
