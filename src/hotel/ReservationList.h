#pragma once

#include "hotel/Reservation.h"

#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

class DatabaseConnection;
class SqlDialect;

/// The reservation list: the persons of the reservations arriving on a day,
/// read-only towards the hotel database.
class ReservationList
{
public:
    struct Statement {
        QString text;
        QVariantList values;
    };

    /// The listing query. Every value typed by the clerk is a parameter; the
    /// room and name filters match the beginning of the column.
    static Statement statement(const ReservationFilter &filter, const SqlDialect &dialect);
    /// Runs the listing; raises EException with the database's message.
    static QList<Reservation> read(DatabaseConnection &connection, const ReservationFilter &filter);
    /// The person with this REZKISIID, or the first person of reservation
    /// KNO, whatever the date; nothing when there is none.
    static std::optional<Reservation> person(DatabaseConnection &connection, qint64 personId);
    static std::optional<Reservation> reservation(DatabaseConnection &connection, qint64 kno);
    /// The filter the dialog opens with: today's arrivals still reserved.
    static ReservationFilter openingFilter(const QDate &today);
    /// The first row whose column begins with `text`, ignoring case; -1 when none.
    enum class Column { Room, Name, Surname };
    static int quickSearch(const QList<Reservation> &rows, Column column, const QString &text);
    /// The row whose REZKISIID is `personId`; -1 when none.
    static int indexOfPerson(const QList<Reservation> &rows, const QString &personId);

private:
    static QList<Reservation> run(DatabaseConnection &connection, const Statement &statement);
};
