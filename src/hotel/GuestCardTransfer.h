#pragma once

#include "hotel/Reservation.h"

#include <QList>
#include <QPair>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariantList>

#include <functional>

class DatabaseConnection;
class IdentityStore;
class UserPrompts;

/// "Aktar": writes a stored identity record onto the guest card (MISAFIR) of
/// a reservation person, creating the card with a number from the hotel
/// system's counter when the person has none; then points the person to the
/// card, rebuilds the reservation's name line and counts the transfer on the
/// identity record.
class GuestCardTransfer
{
public:
    GuestCardTransfer(DatabaseConnection &hotel, IdentityStore &store, UserPrompts &prompts);

    /// Transfers record `recordId` onto `person`'s card and returns the card
    /// number. Raises EException when the clerk declines ("Aktarım İptal
    /// Edildi"; nothing written), when the image columns were widened (the
    /// clerk presses "Aktar" again), and on any database error.
    qint64 transfer(const Reservation &person, qint64 recordId);
    /// Runs once the hotel rows are written, before the record is counted and
    /// the clerk told: the dialog shows the reservation list again there.
    void setWrittenHook(std::function<void()> hook) { m_written = std::move(hook); }

    /// The reservation's name line from its persons, in the hotel's order:
    /// "SOYAD AD / SOYAD AD" or, with `surnameFirst` off, "AD SOYAD / …".
    static QString nameLine(const QList<QPair<QString, QString>> &namesAndSurnames,
                            bool surnameFirst);

private:
    bool cardExists(qint64 cardNumber);
    qint64 takeCardNumber();
    void offerWidening(const QSqlRecord &record);
    void writeCard(qint64 cardNumber, bool isNew, const QSqlRecord &record);
    void updatePerson(const Reservation &person, qint64 cardNumber, const QSqlRecord &record);
    void rebuildNameLine(const Reservation &person);
    QSqlQuery run(const QString &statement, const QVariantList &values);

    DatabaseConnection &m_hotel;
    IdentityStore &m_store;
    UserPrompts &m_prompts;
    std::function<void()> m_written;
};
