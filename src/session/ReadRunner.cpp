#include "session/ReadRunner.h"

#include "session/ReadAbandoned.h"

#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <exception>

struct ReadRunner::JobState {
    std::atomic<bool> started{false};
    std::atomic<bool> done{false};
    std::exception_ptr failure; ///< written by the worker before `done`
};

ReadRunner::ReadRunner(QObject *parent) : QObject(parent)
{
    // One engine, one worker: the engine reads one page at a time.
    m_pool.setMaxThreadCount(1);
    m_pool.setExpiryTimeout(-1);
}

ReadRunner::~ReadRunner()
{
    waitForIdle();
}

std::shared_ptr<ReadRunner::JobState> ReadRunner::submit(Job job)
{
    auto state = std::make_shared<JobState>();
    m_pool.start([state, job = std::move(job)] {
        state->started = true;
        try {
            job();
        } catch (...) {
            state->failure = std::current_exception();
        }
        state->done = true;
    });
    return state;
}

void ReadRunner::startInBackground(Job job)
{
    submit(std::move(job));
}

void ReadRunner::runAndWait(Job job)
{
    if (m_reading)
        throw std::logic_error("ReadRunner: one read at a time");
    QElapsedTimer clock;
    clock.start();
    // Waiting is told only when an earlier job holds the engine, not while
    // the worker merely picks this one up.
    const bool behindAnother = isWorking();
    const std::shared_ptr<JobState> state = submit(std::move(job));
    m_reading = true;
    m_abandoned = false;
    Q_EMIT readStarted();

    QEventLoop loop;
    QTimer tick;
    tick.setInterval(100);
    const auto check = [&] {
        if (state->done || m_abandoned) {
            loop.quit();
            return;
        }
        const bool waiting = behindAnother && !state->started;
        Q_EMIT readProgress(waiting ? Phase::WaitingForEngine : Phase::Reading, clock.elapsed());
    };
    connect(&tick, &QTimer::timeout, &loop, check);
    tick.start();
    QTimer::singleShot(0, &loop, check);
    // Input goes on (hover, keys, "Vazgeç"); the window itself keeps the
    // clerk from starting another read meanwhile.
    loop.exec();

    const bool abandoned = m_abandoned && !state->done;
    m_reading = false;
    m_abandoned = false;
    Q_EMIT readEnded(abandoned);
    if (abandoned)
        throw ReadAbandoned();
    if (state->failure)
        std::rethrow_exception(state->failure);
}

bool ReadRunner::isWorking() const
{
    return m_pool.activeThreadCount() > 0;
}

void ReadRunner::abandon()
{
    if (m_reading)
        m_abandoned = true;
}

void ReadRunner::waitForIdle()
{
    m_pool.waitForDone();
}
