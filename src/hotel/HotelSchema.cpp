#include "hotel/HotelSchema.h"

#include "store/DatabaseConnection.h"
#include "hotel/GuestCardMapping.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

QStringList guestCardColumns()
{
    QStringList columns{QStringLiteral("MID")};
    for (const GuestCardMapping::ColumnValue &pair : GuestCardMapping::values(QSqlRecord()))
        columns.append(pair.first);
    return columns;
}

// The guest-card counter's row; without it no card number can be taken.
bool hasCardCounter(DatabaseConnection &hotel)
{
    QSqlQuery query(hotel.database());
    return query.exec(QStringLiteral("SELECT SIRANO FROM SAYACLAR WHERE TABLENAME = 'MISAFIR'")) &&
           query.next();
}

} // namespace

QList<HotelSchema::Table> HotelSchema::used()
{
    return {
        {QStringLiteral("RES"),
         {QStringLiteral("KNO"), QStringLiteral("ODANO"), QStringLiteral("DURUM"),
          QStringLiteral("CITARIHI"), QStringLiteral("COUTTARIHI"), QStringLiteral("MADI1")},
         QStringLiteral("reservations: listed; DURUM set to I by the check-in; MADI1 rewritten "
                        "with the persons' names by the transfer")},
        {QStringLiteral("REZKISI"),
         {QStringLiteral("REZKISIID"), QStringLiteral("KNO"), QStringLiteral("SIRA"),
          QStringLiteral("AD"), QStringLiteral("SOYAD"), QStringLiteral("MID")},
         QStringLiteral("a reservation's persons: listed; MID, AD, SOYAD written by the transfer")},
        {QStringLiteral("MISAFIR"), guestCardColumns(),
         QStringLiteral("guest cards: written (new card or update) by the transfer")},
        {QStringLiteral("SAYACLAR"),
         {QStringLiteral("TABLENAME"), QStringLiteral("SIRANO")},
         QStringLiteral("counters: the row TABLENAME = 'MISAFIR' gives a new card's MID")},
        {QStringLiteral("PTARIH"),
         {QStringLiteral("TARIH")},
         QStringLiteral("the program date: a check-in is made only on the arrival day")},
    };
}

QList<HotelSchema::Finding> HotelSchema::check(DatabaseConnection &hotel)
{
    const QSqlDatabase database = hotel.database();
    // Only this class's own table names reach the statement below.
    QList<Finding> findings;
    for (const Table &table : used()) {
        Finding finding;
        finding.table = table.name;
        // The columns as a query sees them: the same on every server, and
        // through PostgreSQL's search path like the transfer's own statements.
        QSqlQuery probe(database);
        finding.tableMissing =
            !probe.exec(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table.name));
        const QSqlRecord record = probe.record();
        if (!finding.tableMissing) {
            for (const QString &column : table.columns)
                if (!record.contains(column)) // field names compare without case
                    finding.missingColumns.append(column);
        }
        if (table.name == QStringLiteral("SAYACLAR") && finding.complete() &&
            !hasCardCounter(hotel))
            finding.missingRow = QStringLiteral("TABLENAME = 'MISAFIR'");
        findings.append(finding);
    }
    return findings;
}
