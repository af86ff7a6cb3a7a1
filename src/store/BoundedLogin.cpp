#include "store/BoundedLogin.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// What the log-in thread and the waiting caller share; whoever ends last frees it.
struct Shared {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool abandoned = false;
    bool opened = false;
    QString error;
};

void logIn(const std::shared_ptr<Shared> &shared, QThread *caller, const QString &driver,
           const QString &name, const QString &databaseName, const QString &options)
{
    // On the heap: a log-in given up on keeps its connection for good, so
    // that nothing of it is torn down while the program may be ending.
    auto *db = new QSqlDatabase(QSqlDatabase::addDatabase(driver, name));
    db->setDatabaseName(databaseName);
    db->setConnectOptions(options);
    const bool opened = db->open();
    const QString error = db->lastError().text();
    {
        std::lock_guard lock(shared->mutex);
        if (!shared->abandoned) {
            // The connection's driver goes to the caller's thread, where
            // every statement on it will run.
            db->driver()->moveToThread(caller);
            shared->opened = opened;
            shared->error = error;
            shared->done = true;
            shared->finished.notify_all();
            delete db; // the registered connection stays
            return;
        }
    }
    // Nobody waits any more, and the program may be ending: touching Qt's
    // connections or ending this thread (its Qt data goes with it) could
    // race with the program's exit. The thread rests until then.
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(24));
}

} // namespace

BoundedLogin::Result BoundedLogin::open(const QString &driver, const QString &name,
                                        const QString &databaseName, const QString &options,
                                        int timeoutMs)
{
    auto shared = std::make_shared<Shared>();
    // Detached: a log-in that never returns must not hold the caller, nor
    // the end of the program.
    std::thread(logIn, shared, QThread::currentThread(), driver, name, databaseName, options)
        .detach();
    std::unique_lock lock(shared->mutex);
    const bool done = shared->finished.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                                [&] { return shared->done; });
    Result result;
    if (!done) {
        shared->abandoned = true;
        result.timedOut = true;
        return result;
    }
    result.opened = shared->opened;
    result.error = shared->error;
    return result;
}
