// The engine's worker: jobs in turn, a read that waits for the engine's
// loading and says so, events handled while it waits, and "Vazgeç".

#include "session/ReadAbandoned.h"
#include "session/ReadRunner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <gtest/gtest.h>

namespace {

std::function<void()> sleeper(int ms, std::atomic<int> &ended, int mark)
{
    return [ms, &ended, mark] {
        QThread::msleep(ms);
        ended = mark;
    };
}

} // namespace

// A read that comes while the engine loads waits for it, in turn, and tells
// what it waits for; the asking thread handles its events all the while.
TEST(ReadRunner, AReadWaitsForTheLoadingAndTheThreadKeepsHandlingEvents)
{
    ReadRunner runner;
    std::atomic<int> last{0};
    runner.startInBackground(sleeper(400, last, 1));
    QList<ReadRunner::Phase> phases;
    QObject::connect(&runner, &ReadRunner::readProgress, &runner,
                     [&](ReadRunner::Phase phase, qint64) {
                         if (phases.isEmpty() || phases.last() != phase)
                             phases.append(phase);
                     });
    int timerEvents = 0;
    QTimer other;
    QObject::connect(&other, &QTimer::timeout, [&] { ++timerEvents; });
    other.start(20);
    const Qt::HANDLE asking = QThread::currentThreadId();
    Qt::HANDLE worker = nullptr;
    int seenByRead = 0;
    runner.runAndWait([&] {
        worker = QThread::currentThreadId();
        seenByRead = last;
        QThread::msleep(300);
    });
    EXPECT_EQ(seenByRead, 1) << "the read ran before the loading ended";
    EXPECT_NE(worker, asking);
    EXPECT_GE(timerEvents, 10) << "events waited for the read";
    EXPECT_EQ(phases, (QList<ReadRunner::Phase>{ReadRunner::Phase::WaitingForEngine,
                                                ReadRunner::Phase::Reading}));
    EXPECT_FALSE(runner.isReading());
}

// The job's failure reaches the asking thread; "Vazgeç" returns at once with
// ReadAbandoned while the job ends unseen, and the next read waits for it.
TEST(ReadRunner, FailuresComeBackAndAbandonReturnsAtOnce)
{
    ReadRunner runner;
    EXPECT_THROW(runner.runAndWait([] { throw std::runtime_error("motor"); }), std::runtime_error);

    std::atomic<int> last{0};
    QTimer::singleShot(100, &runner, &ReadRunner::abandon);
    bool ended = false;
    QObject::connect(&runner, &ReadRunner::readEnded, &runner,
                     [&](bool abandoned) { ended = abandoned; });
    QElapsedTimer clock;
    clock.start();
    EXPECT_THROW(runner.runAndWait(sleeper(1500, last, 1)), ReadAbandoned);
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_TRUE(ended);
    EXPECT_EQ(last, 0);
    EXPECT_TRUE(runner.isWorking());

    int seen = 0;
    runner.runAndWait([&] { seen = last; });
    EXPECT_EQ(seen, 1) << "the next read overtook the abandoned one";
}
