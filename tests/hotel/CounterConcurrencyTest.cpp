#include "HotelFixture.h"

#include "ProcessRunner.h"

#include <QDateTime>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>

namespace {

constexpr int kPerClient = 500;

QProcess *startClient(const QString &connection, qint64 startAt)
{
    auto *process = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VESIKON_HOTEL_TEST_CONNECTION"), connection);
    process->setProcessEnvironment(env);
    process->start(ProcessRunner::program(QStringLiteral("hotel_counter_client")),
                   {QString::number(kPerClient), QString::number(startAt)});
    return process;
}

} // namespace

using CounterConcurrencyTest = HotelFixture;

// Two stations taking guest-card numbers at the same moment must never get
// the same number: the counter is read and advanced in one statement.
TEST_P(CounterConcurrencyTest, TwoProcessesTakeDistinctNumbers)
{
    const qint64 startAt = QDateTime::currentMSecsSinceEpoch() + 1500;
    std::unique_ptr<QProcess> first(startClient(hotel->connectionString(), startAt));
    std::unique_ptr<QProcess> second(startClient(hotel->connectionString(), startAt));
    QSet<qint64> numbers;
    QList<QList<qint64>> perClient;
    for (QProcess *process : {first.get(), second.get()}) {
        ASSERT_TRUE(process->waitForFinished(120000));
        ASSERT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
        QList<qint64> taken;
        for (const QByteArray &line : process->readAllStandardOutput().split('\n'))
            if (!line.trimmed().isEmpty())
                taken.append(line.trimmed().toLongLong());
        ASSERT_EQ(taken.size(), kPerClient);
        for (qint64 n : taken)
            numbers.insert(n);
        perClient.append(taken);
    }
    EXPECT_EQ(numbers.size(), 2 * kPerClient);
    // The counter started at 500: every number from there on was handed out once.
    EXPECT_EQ(*std::min_element(numbers.begin(), numbers.end()), 500);
    EXPECT_EQ(*std::max_element(numbers.begin(), numbers.end()), 500 + 2 * kPerClient - 1);
    EXPECT_EQ(hotelScalar(QStringLiteral("SELECT SIRANO FROM SAYACLAR WHERE TABLENAME='MISAFIR'"))
                  .toLongLong(),
              500 + 2 * kPerClient);
    // Whether the two really ran side by side: a client whose numbers are one
    // unbroken run never met the other.
    const QList<qint64> &a = perClient.first();
    const bool interleaved = a.last() - a.first() + 1 > kPerClient;
    RecordProperty("interleaved", interleaved ? "yes" : "no");
    std::printf("numbers interleaved between the clients: %s\n", interleaved ? "yes" : "no");
}

INSTANTIATE_TEST_SUITE_P(Backends, CounterConcurrencyTest,
                         ::testing::Values(Backend::SQLite, Backend::PostgreSQL), backendName);
