// A stand-in for the program on either side of the hand-off, so that tests
// drive the real mechanism between two real processes and can see what arrived.
//   handoff_peer serve LOGFILE [BUSY_MS]   running copy; logs "begin:PATH" and
//                                          "end:PATH"; a hand-off of "quit" ends it;
//                                          one of "fail:TEXT" raises the program's
//                                          error, which the main loop logs as "error:TEXT";
//                                          one of "hang:MS" holds the thread without
//                                          handling events, as a window that hangs
//   handoff_peer send PATH [REPLY_MS]      messenger; exit 0 once queued, 3 with the
//                                          reason on stderr when not

#include "core/EException.h"
#include "core/HomeFolder.h"
#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <cstdio>

namespace {

void logLine(const QString &file, const QString &line)
{
    QFile f(file);
    if (f.open(QIODevice::Append))
        f.write((line + QLatin1Char('\n')).toUtf8());
}

QString g_logFile;

// The program's main loop shows an error and carries on; this one logs it.
class PeerApplication : public QCoreApplication
{
public:
    using QCoreApplication::QCoreApplication;
    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QCoreApplication::notify(receiver, event);
        } catch (const EException &e) {
            logLine(g_logFile, QStringLiteral("error:") + e.message());
        }
        return false;
    }
};

int serve(const QString &logFile, int busyMs)
{
    g_logFile = logFile;
    SingleInstance instance(HomeFolder::path());
    if (!instance.tryBecomePrimary())
        return 4;
    instance.listen([&](const QString &path) {
        logLine(logFile, QStringLiteral("begin:") + path);
        if (path.startsWith(QLatin1String("fail:")))
            RaiseError(path.mid(5)); // as a scan of an unreadable image does
        if (path.startsWith(QLatin1String("hang:")))
            QThread::msleep(path.mid(5).toULong());
        // Stay busy while handling events, as a scan with a progress dialog does.
        QEventLoop loop;
        QTimer::singleShot(busyMs, &loop, &QEventLoop::quit);
        loop.exec();
        logLine(logFile, QStringLiteral("end:") + path);
        if (path == QLatin1String("quit"))
            QCoreApplication::quit();
    });
    logLine(logFile, QStringLiteral("ready"));
    return QCoreApplication::exec();
}

int send(const QString &path, int replyMs)
{
    SingleInstance instance(HomeFolder::path());
    if (instance.tryBecomePrimary())
        return 4; // nobody was running
    if (instance.sendAndWait(path, 15000, replyMs))
        return 0;
    std::fprintf(stderr, "%s\n", qPrintable(instance.lastError()));
    return 3;
}

} // namespace

int main(int argc, char **argv)
{
    PeerApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args[1] == QLatin1String("serve"))
        return serve(args[2], args.size() > 3 ? args[3].toInt() : 0);
    if (args.size() >= 2 && args[1] == QLatin1String("send"))
        return send(args.value(2), args.size() > 3 ? args[3].toInt() : 10000);
    return 2;
}
