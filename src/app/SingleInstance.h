#pragma once

#include <QLocalSocket>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;

/// One running copy per home folder. The first copy holds a lock file and
/// listens on a local socket; a later copy sends it its first argument and
/// waits until the running copy has handled it.
///
/// Hand-offs that arrive while one is still being handled (its handler may
/// run dialogs, which process events) are queued and run after it, never nested.
/// A handler that throws still gets its messenger answered; the exception
/// goes on to the caller once the queue is done.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(const QString &path)>;

    explicit SingleInstance(const QString &homeFolder, QObject *parent = nullptr);
    ~SingleInstance() override;

    /// Takes the lock; true when this copy is now the running one.
    bool tryBecomePrimary();
    /// Starts listening; `handler` runs once per hand-off on this thread.
    bool listen(Handler handler);

    /// Messenger side: sends `path` (may be empty) and blocks until the
    /// running copy replies that it has finished. False when none answered.
    bool sendAndWait(const QString &path, int connectTimeoutMs = 15000);

    QString serverName() const { return m_serverName; }

private:
    void onNewConnection();
    void onReadyRead(QLocalSocket *socket);
    void runQueue();
    static void reply(QLocalSocket *socket);

    struct Pending {
        QPointer<QLocalSocket> socket; ///< gone when the messenger gave up meanwhile
        QString path;
    };

    QString m_serverName;
    QLockFile m_lock;
    QLocalServer *m_server = nullptr;
    Handler m_handler;
    QQueue<Pending> m_queue;
    bool m_busy = false;
};
