#pragma once

#include "StoreFixture.h"

#include "store/DatabaseConnection.h"
#include "hotel/Reservation.h"

#include <memory>

/// The identity store of StoreFixture plus a hotel database with the tables
/// the transfer and check-in use (and a few columns a real hotel system has
/// besides), on the same backend.
class HotelFixture : public StoreFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs SQL on the hotel database; fails the test on an error.
    QSqlQuery hotelSql(const QString &statement, const QVariantList &values = {});
    QVariant hotelScalar(const QString &statement, const QVariantList &values = {});
    /// A saved identity record with these values (column → value) written over it.
    qint64 identityRecord(const QList<QPair<QString, QVariant>> &columns);
    /// A reservation with one person; returns the person as the list shows it.
    Reservation addReservation(int kno, const QString &room, const QString &status,
                               const QString &arrival, const QString &name, const QString &surname,
                               const QVariant &cardId = QVariant());
    /// Adds another person to reservation `kno`.
    void addPerson(int kno, int order, const QString &name, const QString &surname);
    /// The listed row of person `personId` on `day`, any status.
    Reservation listed(const QString &personId, const QDate &day = QDate(2026, 3, 14));

    std::unique_ptr<DatabaseConnection> hotel;

private:
    void createSchema();

    QString m_hotelSchema;
};
