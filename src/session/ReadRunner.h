#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QThreadPool>

#include <functional>
#include <memory>

/// Runs the engine's work on a worker thread, one job at a time, while the
/// thread that asks (the window's) keeps handling its events: the window
/// repaints, answers keys and offers "Vazgeç" during a read. The form, the
/// questions and the save stay on the asking thread; a job touches only
/// what it was given.
///
/// Jobs run in the order given, so a read asked for while the engine is
/// still loading (or while an abandoned read still runs) waits for it. No
/// widgets: the window shows the signals.
class ReadRunner : public QObject
{
    Q_OBJECT

public:
    using Job = std::function<void()>;
    /// What a waiting read is waiting for.
    enum class Phase { WaitingForEngine, Reading };

    explicit ReadRunner(QObject *parent = nullptr);
    /// Waits for the job under way: the engine must not be unloaded under it.
    ~ReadRunner() override;

    /// Starts `job` (the engine's loading) without waiting for it; a
    /// failure is left to the first read, which meets it again.
    void startInBackground(Job job);
    /// Runs `job` after the jobs before it and returns when it has ended,
    /// handling events meanwhile. Rethrows the job's exception; raises
    /// ReadAbandoned when abandon() was called before it ended (the job
    /// then ends unseen in the background).
    void runAndWait(Job job);

    /// A runAndWait() is under way.
    bool isReading() const { return m_reading; }
    /// Some job (a read, an abandoned read, the engine's loading) still runs.
    bool isWorking() const;
    /// "Vazgeç": the read under way returns at once and keeps nothing.
    void abandon();
    /// Blocks until every job has ended (before the engine is unloaded).
    void waitForIdle();

Q_SIGNALS:
    void readStarted();
    /// Every tenth of a second while a read waits: what for and since when.
    void readProgress(ReadRunner::Phase phase, qint64 elapsedMs);
    /// The read ended; `abandoned` when the clerk abandoned it.
    void readEnded(bool abandoned);

private:
    struct JobState;
    std::shared_ptr<JobState> submit(Job job);

    QThreadPool m_pool;
    bool m_reading = false;
    bool m_abandoned = false;
};
