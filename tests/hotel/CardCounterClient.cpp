// Test helper: takes COUNT guest-card numbers from the hotel counter, one
// statement each as a transfer does, and prints them one a line. Started
// twice at once by the concurrency test. The connection string comes from
// VESIKON_HOTEL_TEST_CONNECTION (not the command line, which others can read).

#include "store/DatabaseConnection.h"
#include "core/EException.h"
#include "hotel/HotelStatements.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: hotel_counter_client COUNT START_AT_EPOCH_MS\n");
        return 2;
    }
    const int count = args.at(1).toInt();
    const qint64 startAt = args.at(2).toLongLong();
    try {
        DatabaseConnection hotel(qEnvironmentVariable("VESIKON_HOTEL_TEST_CONNECTION"));
        hotel.open();
        const QString statement = HotelStatements::takeCardNumber(hotel.dialect());
        // Both clients begin together, so that their statements really interleave.
        while (QDateTime::currentMSecsSinceEpoch() < startAt)
            QThread::msleep(1);
        for (int i = 0; i < count; ++i) {
            QSqlQuery query(hotel.database());
            if (!query.exec(statement) || !query.next()) {
                std::fprintf(stderr, "%s\n", qPrintable(query.lastError().text()));
                return 1;
            }
            std::printf("%lld\n", query.value(0).toLongLong());
        }
    } catch (const EException &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
