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
/// A hand-off is answered as soon as the running copy has taken its path
/// into its queue (or refused it, with the reason), not when the read is
/// done: a file manager's "Open with" never waits for a clerk who has a
/// dialog open. The queue runs its hand-offs one after another, never
/// nested; a handler that throws does not stop the queue, and the exception
/// goes on to the caller once the queue is done.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(const QString &path)>;
    /// Why a hand-off's path cannot be read (shown where the reads are), or
    /// an empty text to take it into the queue.
    using Admission = std::function<QString(const QString &path)>;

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

    /// Starts listening; `handler` runs once per admitted hand-off on this
    /// thread, after its messenger has been answered. False (and
    /// lastError() says why) when no private socket could be made.
    bool listen(Handler handler, Admission admission = {});

    /// Messenger side: sends `path` (may be empty) and blocks until the
    /// running copy replies that it has queued it. False when it refused
    /// the path (refused() is then true and lastError() gives its reason),
    /// when none answered, or when no reply came within `replyTimeoutMs`.
    bool sendAndWait(const QString &path, int connectTimeoutMs = 15000, int replyTimeoutMs = 10000);
    /// The last sendAndWait() was refused by the running copy.
    bool refused() const { return m_refused; }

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
    static void reply(QLocalSocket *socket, const QString &refusal);
    bool readReply(QLocalSocket &socket);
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
    Admission m_admission;
    QQueue<Pending> m_queue;
    bool m_busy = false;
    std::optional<qint64> m_deadOwner;
    bool m_refused = false;
};
