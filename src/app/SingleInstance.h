#pragma once

#include <QLocalSocket>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QLocalServer;

/// One running copy per home folder. The first copy holds a lock file and
/// listens on a local socket in the user's private runtime folder
/// ($XDG_RUNTIME_DIR, else a folder of the user's own under the temporary
/// folder; either must be the user's and closed to others); a later copy
/// sends it its first argument and waits until the running copy has handled
/// it, after checking that the copy listening is the same user's.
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

    /// Who holds the lock, as its file says.
    struct LockOwner {
        qint64 pid = 0;
        QString host;
        bool elsewhere = false; ///< on another machine (a home folder brought over)
        bool gone = false;      ///< on this machine, and no longer running
    };

    explicit SingleInstance(const QString &homeFolder, QObject *parent = nullptr);
    ~SingleInstance() override;

    /// Takes the lock; true when this copy is now the running one. A lock
    /// left on this machine by a copy no longer running is taken at once.
    bool tryBecomePrimary();
    /// The process whose dead lock tryBecomePrimary() took over, if any.
    std::optional<qint64> deadOwner() const { return m_deadOwner; }
    /// The lock's owner when another copy holds it and says who it is.
    std::optional<LockOwner> lockOwner() const;
    /// Takes the lock from an owner that is elsewhere or gone; true when
    /// this copy is now the running one.
    bool takeOver();
    /// The lock file's path, for messages.
    QString lockPath() const { return m_lockPath; }

    /// Starts listening; `handler` runs once per hand-off on this thread.
    /// False (and lastError() says why) when no private socket could be made.
    bool listen(Handler handler);

    /// Messenger side: sends `path` (may be empty) and blocks until the
    /// running copy replies that it has finished. False when none answered.
    bool sendAndWait(const QString &path, int connectTimeoutMs = 15000);

    /// The socket's full path; empty when no private folder was found.
    QString serverName() const { return m_serverName; }
    /// Why listen() or sendAndWait() failed.
    QString lastError() const { return m_error; }

    /// The private folder for the socket, created when missing; empty (and
    /// `error` set) when it is someone else's or open to others.
    static QString privateFolder(QString *error);

private:
    void onNewConnection();
    void onReadyRead(QLocalSocket *socket);
    void runQueue();
    static void reply(QLocalSocket *socket);
    bool peerIsThisUser(const QLocalSocket &socket);

    struct Pending {
        QPointer<QLocalSocket> socket; ///< gone when the messenger gave up meanwhile
        QString path;
    };

    QString m_serverName;
    QString m_lockPath;
    QLockFile m_lock;
    QString m_error;
    QLocalServer *m_server = nullptr;
    Handler m_handler;
    QQueue<Pending> m_queue;
    bool m_busy = false;
    std::optional<qint64> m_deadOwner;
};
