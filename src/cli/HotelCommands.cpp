#include "cli/HotelCommands.h"

#include "core/AppValues.h"
#include "hotel/CheckIn.h"
#include "cli/CliArguments.h"
#include "cli/CliContext.h"
#include "cli/CliIo.h"
#include "core/DateText.h"
#include "core/EException.h"
#include "hotel/GuestCardTransfer.h"
#include "hotel/HotelConnection.h"
#include "hotel/HotelSchema.h"
#include "store/IdentityDatabase.h"
#include "store/IdentityStore.h"
#include "cli/CliBackends.h"
#include "hotel/ReservationList.h"

#include <QCoreApplication>

namespace {

const QString kListUsage = QStringLiteral(
    "hotel-list [--date D] [--room S] [--name S] [--surname S] [--status R|I|\"\"] [--no-header]");
const QString kTransferUsage = QStringLiteral("hotel-transfer RECORD_ID REZKISIID --yes");
const QString kCheckInUsage = QStringLiteral("checkin KNO");
const QString kCheckUsage = QStringLiteral("hotel-check");

int badUsage(const QString &error, const QString &usage)
{
    CliIo::err(error + QStringLiteral("\nUsage: vesikon-cli ") + usage);
    return CliExit::BadUsage;
}

QString stamp(const QDateTime &value)
{
    return value.isValid() ? value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

// The hotel database's own column names, so that a reader knows which
// number is the person (REZKISIID) and which the reservation (KNO).
void printHeader()
{
    CliIo::out(QStringList{QStringLiteral("ODANO"), QStringLiteral("SIRA"), QStringLiteral("AD"),
                           QStringLiteral("SOYAD"), QStringLiteral("KNO"), QStringLiteral("DURUM"),
                           QStringLiteral("CITARIHI"), QStringLiteral("COUTTARIHI"),
                           QStringLiteral("REZKISIID"), QStringLiteral("MID")}
                   .join(QLatin1Char('\t')));
}

void print(const Reservation &row)
{
    CliIo::out(QStringList{row.room, row.order, row.name, row.surname, row.kno, row.status,
                           stamp(row.arrival), stamp(row.departure), row.personId, row.cardId}
                   .join(QLatin1Char('\t')));
}

std::optional<qint64> number(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

int listReservations(CliBackends &backends, const QStringList &arguments)
{
    const CliArguments args(arguments,
                            {QStringLiteral("--date"), QStringLiteral("--room"),
                             QStringLiteral("--name"), QStringLiteral("--surname"),
                             QStringLiteral("--status")},
                            {QStringLiteral("--no-header")});
    if (!args.ok() || !args.positional().isEmpty())
        return badUsage(args.ok() ? QCoreApplication::translate("Cli", "Fazla argüman")
                                  : args.error(),
                        kListUsage);
    ReservationFilter filter = ReservationList::openingFilter(QDate::currentDate());
    if (const auto date = args.value(QStringLiteral("--date"))) {
        const std::optional<QDate> day = DateText::parse(*date, AppValues::readDateSeparator());
        if (!day)
            return badUsage(QCoreApplication::translate("Cli", "Geçersiz tarih : ") + *date,
                            kListUsage);
        filter.arrival = *day;
    }
    filter.room = args.value(QStringLiteral("--room")).value_or(QString());
    filter.name = args.value(QStringLiteral("--name")).value_or(QString());
    filter.surname = args.value(QStringLiteral("--surname")).value_or(QString());
    filter.status = args.value(QStringLiteral("--status")).value_or(filter.status);
    HotelConnection &hotel = backends.hotel();
    hotel.open();
    const QList<Reservation> rows = ReservationList::read(hotel.connection(), filter);
    if (!args.flag(QStringLiteral("--no-header")))
        printHeader();
    for (const Reservation &row : rows)
        print(row);
    return CliExit::Done;
}

int transferRecord(CliBackends &backends, const QStringList &arguments)
{
    const CliArguments args(arguments, {}, {QStringLiteral("--yes")});
    const std::optional<qint64> recordId =
        args.positional().size() == 2 ? number(args.positional().at(0)) : std::nullopt;
    const std::optional<qint64> personId =
        args.positional().size() == 2 ? number(args.positional().at(1)) : std::nullopt;
    if (!args.ok() || !recordId || !personId)
        return badUsage(args.ok()
                            ? QCoreApplication::translate("Cli", "Kayıt ve kişi numarası gerekli")
                            : args.error(),
                        kTransferUsage);
    const qint64 personNumber = personId.value_or(0);
    CliContext cli(args.flag(QStringLiteral("--yes")));
    IdentityStore store(backends.identityDatabase(), cli.context());
    HotelConnection &hotel = backends.hotel();
    hotel.open();
    const std::optional<Reservation> person =
        ReservationList::person(hotel.connection(), personNumber);
    if (!person)
        RaiseError(QCoreApplication::translate("Cli", "Rezervasyon kişisi bulunamadı : ") +
                   QString::number(personNumber));
    GuestCardTransfer transfer(hotel.connection(), store, cli.prompts());
    CliIo::out(QString::number(transfer.transfer(*person, *recordId)));
    return CliExit::Done;
}

int checkInReservation(CliBackends &backends, const QStringList &arguments)
{
    const CliArguments args(arguments, {}, {});
    const std::optional<qint64> kno =
        args.positional().size() == 1 ? number(args.positional().first()) : std::nullopt;
    if (!args.ok() || !kno)
        return badUsage(args.ok()
                            ? QCoreApplication::translate("Cli", "Rezervasyon numarası gerekli")
                            : args.error(),
                        kCheckInUsage);
    CliContext cli;
    HotelConnection &hotel = backends.hotel();
    hotel.open();
    const std::optional<Reservation> reservation =
        ReservationList::reservation(hotel.connection(), *kno);
    if (!reservation)
        RaiseError(QCoreApplication::translate("Cli", "Rezervasyon bulunamadı : ") +
                   QString::number(*kno));
    CheckIn checkIn(hotel.connection(), cli.prompts());
    // A reservation another station checked in meanwhile changed no row.
    return checkIn.run(*reservation) ? CliExit::Done : CliExit::Unreadable;
}

int checkSchema(CliBackends &backends, const QStringList &arguments)
{
    const CliArguments args(arguments, {}, {});
    if (!args.ok() || !args.positional().isEmpty())
        return badUsage(args.ok() ? QCoreApplication::translate("Cli", "Fazla argüman")
                                  : args.error(),
                        kCheckUsage);
    HotelConnection &hotel = backends.hotel();
    hotel.open();
    bool complete = true;
    for (const HotelSchema::Finding &finding : HotelSchema::check(hotel.connection())) {
        complete = complete && finding.complete();
        QString line = finding.table + QStringLiteral(" : ");
        if (finding.tableMissing)
            line += QCoreApplication::translate("HotelCommands", "tablo yok");
        else if (!finding.missingColumns.isEmpty())
            line += QCoreApplication::translate("HotelCommands", "eksik sütunlar : ") +
                    finding.missingColumns.join(QStringLiteral(", "));
        else if (!finding.missingRow.isEmpty())
            line +=
                finding.missingRow + QCoreApplication::translate("HotelCommands", " satırı yok");
        else
            line += QCoreApplication::translate("HotelCommands", "tamam");
        CliIo::out(line);
    }
    return complete ? CliExit::Done : CliExit::Unreadable;
}

// The commands' errors go to stderr with exit code 1, as every command's do.
int guarded(const std::function<int(const QStringList &)> &command, const QStringList &arguments)
{
    try {
        return command(arguments);
    } catch (const EException &e) {
        CliIo::err(e.message());
        return CliExit::Unreadable;
    }
}

} // namespace

namespace HotelCommands {

CliCommand list(CliBackends &backends)
{
    return {QStringLiteral("hotel-list"), kListUsage,
            QStringLiteral("Lists the hotel's reservation persons arriving on a day (default: "
                           "today, status R), tab-separated."),
            [&backends](const QStringList &a) {
                return guarded(
                    [&backends](const QStringList &b) { return listReservations(backends, b); }, a);
            }};
}

CliCommand transfer(CliBackends &backends)
{
    return {QStringLiteral("hotel-transfer"), kTransferUsage,
            QStringLiteral("Writes a stored identity record onto the guest card of a "
                           "reservation person; prints the card number."),
            [&backends](const QStringList &a) {
                return guarded(
                    [&backends](const QStringList &b) { return transferRecord(backends, b); }, a);
            }};
}

CliCommand checkIn(CliBackends &backends)
{
    return {QStringLiteral("checkin"), kCheckInUsage,
            QStringLiteral("Checks a reservation in; exit code 1 when it was refused or "
                           "changed no row."),
            [&backends](const QStringList &a) {
                return guarded(
                    [&backends](const QStringList &b) { return checkInReservation(backends, b); },
                    a);
            }};
}

CliCommand check(CliBackends &backends)
{
    return {QStringLiteral("hotel-check"), kCheckUsage,
            QStringLiteral("Connects to the hotel database and prints, table by table, what the "
                           "transfer and check-in use that is missing; exit code 1 when anything "
                           "is."),
            [&backends](const QStringList &a) {
                return guarded(
                    [&backends](const QStringList &b) { return checkSchema(backends, b); }, a);
            }};
}

} // namespace HotelCommands
