#include "hotel/ReservationList.h"

#include "store/DatabaseConnection.h"
#include "core/EException.h"
#include "core/TurkishCase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

QString text(const QSqlQuery &query, const char *column)
{
    const QVariant value = query.value(QString::fromLatin1(column));
    return value.isNull() ? QString() : value.toString().trimmed();
}

QDateTime dateTime(const QSqlQuery &query, const char *column)
{
    return storedDateTime(query.value(QString::fromLatin1(column))).value_or(QDateTime());
}

Reservation rowOf(const QSqlQuery &query)
{
    Reservation row;
    row.room = text(query, "ODANO");
    row.order = text(query, "SIRA");
    row.name = text(query, "AD");
    row.surname = text(query, "SOYAD");
    row.kno = text(query, "KNO");
    row.status = text(query, "DURUM");
    row.arrival = dateTime(query, "CITARIHI");
    row.departure = dateTime(query, "COUTTARIHI");
    row.personId = text(query, "REZKISIID");
    row.cardId = text(query, "MID");
    return row;
}

const QString kSelect =
    QStringLiteral("SELECT RES.ODANO, REZKISI.AD, REZKISI.SOYAD, REZKISI.SIRA, RES.KNO, RES.DURUM, "
                   "RES.CITARIHI, RES.COUTTARIHI, REZKISI.REZKISIID, REZKISI.MID "
                   "FROM REZKISI JOIN RES ON RES.KNO = REZKISI.KNO");

} // namespace

ReservationList::Statement ReservationList::statement(const ReservationFilter &filter,
                                                      const SqlDialect &dialect)
{
    Statement result;
    result.text = kSelect + QStringLiteral(" WHERE RES.CITARIHI = ?");
    result.values.append(dialect.dateTimeValue(filter.arrival.startOfDay()));
    // What the clerk types is a literal beginning: "%" and "_" are characters.
    // Names take the Turkish fold; the room column may be a number in the
    // hotel's table, which a collation clause would refuse.
    const auto beginsWith = [&](const QString &column, const QString &value, bool folded) {
        if (value.isEmpty())
            return;
        result.text += QStringLiteral(" AND ") + (folded ? dialect.foldedLikeCondition(column)
                                                         : dialect.containsCondition(column));
        result.values.append(QString(dialect.likeLiteral(value) + QLatin1Char('%')));
    };
    beginsWith(QStringLiteral("RES.ODANO"), filter.room, false);
    beginsWith(QStringLiteral("REZKISI.AD"), filter.name, true);
    beginsWith(QStringLiteral("REZKISI.SOYAD"), filter.surname, true);
    if (!filter.status.isEmpty()) {
        result.text += QStringLiteral(" AND RES.DURUM = ?");
        result.values.append(filter.status);
    }
    result.text += QStringLiteral(" ORDER BY RES.ODANO, REZKISI.AD, REZKISI.SOYAD");
    return result;
}

QList<Reservation> ReservationList::read(DatabaseConnection &connection,
                                         const ReservationFilter &filter)
{
    connection.open();
    return run(connection, statement(filter, connection.dialect()));
}

std::optional<Reservation> ReservationList::person(DatabaseConnection &connection, qint64 personId)
{
    connection.open();
    const QList<Reservation> rows =
        run(connection, {kSelect + QStringLiteral(" WHERE REZKISI.REZKISIID = ?"), {personId}});
    return rows.isEmpty() ? std::nullopt : std::optional<Reservation>(rows.first());
}

std::optional<Reservation> ReservationList::reservation(DatabaseConnection &connection, qint64 kno)
{
    connection.open();
    const QList<Reservation> rows =
        run(connection, {kSelect + QStringLiteral(" WHERE RES.KNO = ? ORDER BY REZKISI.SIRA, "
                                                  "REZKISI.REZKISIID"),
                         {kno}});
    return rows.isEmpty() ? std::nullopt : std::optional<Reservation>(rows.first());
}

QList<Reservation> ReservationList::run(DatabaseConnection &connection, const Statement &listing)
{
    QSqlQuery query(connection.database());
    query.setForwardOnly(true);
    query.prepare(listing.text);
    for (const QVariant &value : listing.values)
        query.addBindValue(value);
    if (!query.exec())
        RaiseError(connection.safeMessage(query.lastError().text()));
    QList<Reservation> rows;
    while (query.next())
        rows.append(rowOf(query));
    return rows;
}

ReservationFilter ReservationList::openingFilter(const QDate &today)
{
    ReservationFilter filter;
    filter.arrival = today;
    filter.status = QStringLiteral("R");
    return filter;
}

int ReservationList::quickSearch(const QList<Reservation> &rows, Column column, const QString &text)
{
    if (text.isEmpty())
        return -1;
    for (int i = 0; i < rows.size(); ++i) {
        const Reservation &row = rows.at(i);
        const QString &value = column == Column::Room   ? row.room
                               : column == Column::Name ? row.name
                                                        : row.surname;
        if (TurkishCase::startsWith(value, text))
            return i;
    }
    return -1;
}

int ReservationList::indexOfPerson(const QList<Reservation> &rows, const QString &personId)
{
    for (int i = 0; i < rows.size(); ++i)
        if (rows.at(i).personId == personId)
            return i;
    return -1;
}
