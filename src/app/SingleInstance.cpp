#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <exception>

namespace {

// Reply the running copy sends once its handler has returned.
constexpr char kDone = 'D';

QString serverNameFor(const QString &homeFolder)
{
    const QByteArray hash =
        QCryptographicHash::hash(homeFolder.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("vesikon-") + QString::fromLatin1(hash);
}

} // namespace

SingleInstance::SingleInstance(const QString &homeFolder, QObject *parent)
    : QObject(parent),
      m_serverName(serverNameFor(homeFolder)),
      m_lock(homeFolder + QStringLiteral("/vesikon.lock"))
{
    m_lock.setStaleLockTime(0); // held for the life of the program; stale only if its owner died
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::tryBecomePrimary()
{
    return m_lock.tryLock(0);
}

bool SingleInstance::listen(Handler handler)
{
    m_handler = std::move(handler);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(m_serverName); // a socket left by a crashed copy
    if (!m_server->listen(m_serverName))
        return false;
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
    m_queue.enqueue({socket, path});
    runQueue();
}

void SingleInstance::runQueue()
{
    if (m_busy)
        return; // the running hand-off picks this one up when it returns
    m_busy = true;
    std::exception_ptr failure;
    while (!m_queue.isEmpty()) {
        const Pending next = m_queue.dequeue();
        // Whatever the handler does, its messenger gets its answer and the
        // queue moves on: a messenger left waiting would hang, and so would
        // every later hand-off.
        try {
            if (m_handler)
                m_handler(next.path);
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
        reply(next.socket);
    }
    m_busy = false;
    // The error is still the clerk's to see: the main loop shows it.
    if (failure)
        std::rethrow_exception(failure);
}

void SingleInstance::reply(QLocalSocket *socket)
{
    if (socket && socket->state() == QLocalSocket::ConnectedState) {
        socket->write(&kDone, 1);
        socket->flush();
    }
}

bool SingleInstance::sendAndWait(const QString &path, int connectTimeoutMs)
{
    // The running copy may still be starting up: retry until it listens.
    QLocalSocket socket;
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        socket.connectToServer(m_serverName);
        if (socket.waitForConnected(1000))
            break;
        if (timer.elapsed() > connectTimeoutMs)
            return false;
        QThread::msleep(100);
    }
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << path;
    socket.write(message);
    if (!socket.waitForBytesWritten(5000))
        return false;
    // A scan, recognition and save may take long: wait as long as the
    // running copy lives.
    while (socket.state() == QLocalSocket::ConnectedState) {
        if (socket.waitForReadyRead(1000) || socket.bytesAvailable() > 0) {
            char reply = 0;
            if (socket.read(&reply, 1) == 1)
                return reply == kDone;
        }
    }
    return false;
}
