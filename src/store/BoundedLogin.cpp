#include "BoundedLogin.h"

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
    bool removeHere = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(driver, name);
        db.setDatabaseName(databaseName);
        db.setConnectOptions(options);
        const bool opened = db.open();
        const QString error = db.lastError().text();
        std::lock_guard lock(shared->mutex);
        if (shared->abandoned) {
            db.close(); // nobody waits for it any more
            removeHere = true;
        } else {
            // The connection's driver goes to the caller's thread, where
            // every statement on it will run.
            db.driver()->moveToThread(caller);
        }
        shared->opened = opened;
        shared->error = error;
        shared->done = true;
        shared->finished.notify_all();
    }
    if (removeHere)
        QSqlDatabase::removeDatabase(name);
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
