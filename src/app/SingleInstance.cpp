#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSysInfo>
#include <QThread>
#include <QTimer>

#include <exception>
#include <cerrno>

#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Replies of the running copy: the path is queued, or refused with a reason.
constexpr char kQueued = 'D';
constexpr char kRefused = 'R';

QString serverNameFor(const QString &homeFolder, QString *error)
{
    const QString folder = SingleInstance::privateFolder(error);
    if (folder.isEmpty())
        return QString();
    const QByteArray hash =
        QCryptographicHash::hash(homeFolder.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return folder + QStringLiteral("/vesikon-") + QString::fromLatin1(hash);
}

// The user's own folder, closed to everyone else: nobody else can listen on
// a name in it, nor read what is sent there.
bool isPrivate(const QString &folder)
{
    struct stat st {
    };
    if (::lstat(QFile::encodeName(folder).constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

} // namespace

SingleInstance::SingleInstance(const QString &homeFolder, QObject *parent)
    : QObject(parent), m_lockPath(homeFolder + QStringLiteral("/vesikon.lock")), m_lock(m_lockPath)
{
    // In the body, not the initialiser list: the reason goes into m_error,
    // which must exist by then.
    m_serverName = serverNameFor(homeFolder, &m_error);
    m_lock.setStaleLockTime(0); // held for the life of the program; stale only if its owner died
}

QString SingleInstance::privateFolder(QString *error)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivate(runtime))
        return runtime;
    const QString own =
        QDir::tempPath() + QStringLiteral("/vesikon-") + QString::number(::getuid());
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    if (isPrivate(own))
        return own;
    *error = QStringLiteral(
                 "Özel klasör kullanılamıyor: %1 (başka bir kullanıcının ya da herkese açık).")
                 .arg(own);
    return QString();
}

std::optional<SingleInstance::LockOwner> SingleInstance::lockOwner() const
{
    LockOwner owner;
    QString application;
    if (!m_lock.getLockInfo(&owner.pid, &owner.host, &application))
        return std::nullopt;
    owner.elsewhere = !owner.host.isEmpty() && owner.host != QSysInfo::machineHostName();
    owner.gone =
        !owner.elsewhere && owner.pid > 0 && ::kill(pid_t(owner.pid), 0) != 0 && errno == ESRCH;
    return owner;
}

bool SingleInstance::takeOver()
{
    const std::optional<LockOwner> owner = lockOwner();
    if (owner && !owner->elsewhere && !owner->gone)
        return false; // a live copy on this machine keeps its lock
    m_lock.removeStaleLockFile();
    if (QFile::exists(m_lockPath) && !QFile::remove(m_lockPath))
        return false;
    return m_lock.tryLock(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::tryBecomePrimary()
{
    // The lock of a copy on this machine that is no longer running is taken
    // without a question; the caller says so (deadOwner()).
    const std::optional<LockOwner> before = lockOwner();
    if (!m_lock.tryLock(0))
        return false;
    if (before && before->gone)
        m_deadOwner = before->pid;
    return true;
}

bool SingleInstance::listen(Handler handler, Admission admission)
{
    m_handler = std::move(handler);
    m_admission = std::move(admission);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (m_serverName.isEmpty())
        return false;                         // m_error says why
    QLocalServer::removeServer(m_serverName); // a socket left by a crashed copy
    if (!m_server->listen(m_serverName)) {
        m_error = QCoreApplication::translate("SingleInstance", "Devir soketi açılamadı: %1 (%2)")
                      .arg(m_serverName, m_server->errorString());
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    return true;
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

void SingleInstance::onReadyRead(QLocalSocket *socket)
{
    QDataStream in(socket);
    in.startTransaction();
    QString path;
    in >> path; // QString travels as UTF-16
    if (!in.commitTransaction())
        return; // wait for the rest
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    const QString refusal = m_admission ? m_admission(path) : QString();
    if (!refusal.isEmpty()) {
        reply(socket, refusal);
        return;
    }
    m_queue.enqueue({socket, path});
    reply(socket, QString());
    // Run from the event loop, not inside the socket's signal: a hand-off
    // that comes while a dialog is open is answered at once and read later.
    QTimer::singleShot(0, this, &SingleInstance::runQueue);
}

void SingleInstance::runQueue()
{
    if (m_busy)
        return; // the running hand-off picks this one up when it returns
    m_busy = true;
    std::exception_ptr failure;
    while (!m_queue.isEmpty()) {
        const Pending next = m_queue.dequeue();
        // Whatever the handler does, the queue moves on: every later
        // hand-off was promised its read.
        try {
            if (m_handler)
                m_handler(next.path);
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    m_busy = false;
    // The error is still the clerk's to see: the main loop shows it.
    if (failure)
        std::rethrow_exception(failure);
}

void SingleInstance::reply(QLocalSocket *socket, const QString &refusal)
{
    if (!socket || socket->state() != QLocalSocket::ConnectedState)
        return;
    QByteArray message(1, refusal.isEmpty() ? kQueued : kRefused);
    if (!refusal.isEmpty()) {
        QDataStream out(&message, QIODevice::WriteOnly | QIODevice::Append);
        out << refusal;
    }
    socket->write(message);
    socket->flush();
}

bool SingleInstance::sendAndWait(const QString &path, int connectTimeoutMs, int replyTimeoutMs)
{
    m_refused = false;
    if (m_serverName.isEmpty())
        return false; // m_error says why
    // The running copy may still be starting up: retry until it listens.
    QLocalSocket socket;
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        socket.connectToServer(m_serverName);
        if (socket.waitForConnected(1000))
            break;
        if (timer.elapsed() > connectTimeoutMs) {
            m_error = QCoreApplication::translate("SingleInstance",
                                                  "Vesikon zaten çalışıyor ama yanıt vermiyor.");
            return false;
        }
        QThread::msleep(100);
    }
    if (!peerIsThisUser(socket))
        return false;
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << path;
    socket.write(message);
    if (!socket.waitForBytesWritten(5000)) {
        m_error = QCoreApplication::translate("SingleInstance",
                                              "Vesikon zaten çalışıyor ama yanıt vermiyor.");
        return false;
    }
    // The running copy answers once the path is in its queue, also while a
    // dialog is open; only a copy whose window hangs keeps this waiting.
    QElapsedTimer waiting;
    waiting.start();
    while (socket.state() == QLocalSocket::ConnectedState && waiting.elapsed() < replyTimeoutMs) {
        if ((socket.bytesAvailable() > 0 || socket.waitForReadyRead(200)) && readReply(socket))
            return !m_refused;
    }
    if (socket.bytesAvailable() > 0 && readReply(socket))
        return !m_refused;
    m_error =
        socket.state() == QLocalSocket::ConnectedState
            ? QCoreApplication::translate(
                  "SingleInstance", "Vesikon %1 saniye içinde yanıt vermedi ; resim okunmamış "
                                    "olabilir, Vesikon penceresine bakınız.")
                  .arg(replyTimeoutMs / 1000.0)
            : QCoreApplication::translate("SingleInstance",
                                          "Çalışan kopya yanıt vermeden kapandı.");
    return false;
}

bool SingleInstance::readReply(QLocalSocket &socket)
{
    QDataStream in(&socket);
    in.startTransaction();
    char kind = 0;
    in.readRawData(&kind, 1);
    QString refusal;
    if (kind == kRefused)
        in >> refusal;
    if (!in.commitTransaction())
        return false; // the rest is still on its way
    m_refused = kind != kQueued;
    if (m_refused)
        m_error =
            refusal.isEmpty()
                ? QCoreApplication::translate("SingleInstance", "Çalışan kopya resmi kabul etmedi.")
                : refusal;
    return true;
}

bool SingleInstance::peerIsThisUser(const QLocalSocket &socket)
{
    struct ucred peer {
    };
    socklen_t size = sizeof peer;
    if (::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 ||
        peer.uid != ::getuid()) {
        m_error = QCoreApplication::translate(
                      "SingleInstance", "Devir soketini dinleyen program bu kullanıcının değil: %1")
                      .arg(m_serverName);
        return false;
    }
    return true;
}
