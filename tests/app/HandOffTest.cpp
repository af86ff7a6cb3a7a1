#include "ProcessRunner.h"
#include "TempHome.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

namespace {

QStringList logLines(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(f.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs = 15000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(20);
    }
    return true;
}

// The running copy of the peer, stopped by a "quit" hand-off.
class RunningCopy
{
public:
    RunningCopy(const TempHome &home, int busyMs) : m_log(home.file(QStringLiteral("handoff.log")))
    {
        m_process.start(ProcessRunner::program(QStringLiteral("handoff_peer")),
                        {QStringLiteral("serve"), m_log, QString::number(busyMs)});
        m_ready = waitFor([this] { return logLines(m_log).contains(QStringLiteral("ready")); });
    }
    ~RunningCopy()
    {
        send(QStringLiteral("quit"));
        if (!m_process.waitForFinished(10000))
            m_process.kill();
    }
    bool ready() const { return m_ready; }
    QStringList log() const { return logLines(m_log); }
    static int send(const QString &path)
    {
        return ProcessRunner::run(ProcessRunner::program(QStringLiteral("handoff_peer")),
                                  {QStringLiteral("send"), path})
            .exitCode;
    }
    QProcess &process() { return m_process; }

private:
    QString m_log;
    QProcess m_process;
    bool m_ready = false;
};

} // namespace

TEST(HandOff, PathsArriveUnchangedAndTheMessengerEndsAfterHandling)
{
    TempHome home;
    RunningCopy running(home, 0);
    ASSERT_TRUE(running.ready());
    const QString turkish = QStringLiteral("/tmp/Kimlik ş ğ İ ı/Müşteri Öztürk.jpg");
    EXPECT_EQ(RunningCopy::send(turkish), 0);
    EXPECT_EQ(RunningCopy::send(QString()), 0); // no argument: a scan
    EXPECT_EQ(running.log(), QStringList({QStringLiteral("ready"), QStringLiteral("begin:") + turkish,
                                          QStringLiteral("end:") + turkish, QStringLiteral("begin:"),
                                          QStringLiteral("end:")}));
}

TEST(HandOff, BusyReceiverQueuesAndEachMessengerWaitsForItsOwnHandling)
{
    TempHome home;
    RunningCopy running(home, 1500);
    ASSERT_TRUE(running.ready());
    const QString peer = ProcessRunner::program(QStringLiteral("handoff_peer"));
    QProcess first;
    first.start(peer, {QStringLiteral("send"), QStringLiteral("a.jpg")});
    ASSERT_TRUE(waitFor([&] { return running.log().contains(QStringLiteral("begin:a.jpg")); }));
    QProcess second;
    second.start(peer, {QStringLiteral("send"), QStringLiteral("b.jpg")});
    // The second messenger must still be waiting while the first is handled.
    EXPECT_FALSE(second.waitForFinished(500));
    ASSERT_TRUE(first.waitForFinished(10000));
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(running.log(),
              QStringList({QStringLiteral("ready"), QStringLiteral("begin:a.jpg"),
                           QStringLiteral("end:a.jpg"), QStringLiteral("begin:b.jpg"),
                           QStringLiteral("end:b.jpg")}))
        << "not nested";
}

TEST(HandOff, ProgramSecondStartHandsOverAndFirstKeepsRunning)
{
    TempHome home;
    QProcess first;
    first.start(ProcessRunner::program(QStringLiteral("vesikon")), {});
    ASSERT_TRUE(first.waitForStarted());
    // Creation writes the settings file; the lock tells the window is up.
    ASSERT_TRUE(waitFor([&] {
        return home.settingsText().contains(QStringLiteral("Debug Aktif"));
    }));
    // Take the date separator out: the messenger writes it back before handing off.
    QString ini = home.settingsText();
    ini.replace(QStringLiteral("Tarih Ayiraci=.\n"), QString());
    home.writeFile(QStringLiteral("Vesikon.Ini"), ini.toUtf8());

    const auto second = ProcessRunner::run(ProcessRunner::program(QStringLiteral("vesikon")),
                                           {home.file(QStringLiteral("yok ş ğ İ.jpg"))}, 30000);
    EXPECT_TRUE(second.finished);
    EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_TRUE(home.settingsText().contains(QStringLiteral("Tarih Ayiraci=.")));
    first.kill();
    first.waitForFinished();
}

TEST(HandOff, AFailingHandlerStillAnswersAndTheNextHandOffRuns)
{
    TempHome home;
    RunningCopy running(home, 0);
    ASSERT_TRUE(running.ready());
    const QString peer = ProcessRunner::program(QStringLiteral("handoff_peer"));
    // Run by hand with a limit: a messenger that is never answered waits for ever.
    QProcess failing;
    failing.start(peer, {QStringLiteral("send"), QStringLiteral("fail:Resim okunamadı")});
    ASSERT_TRUE(failing.waitForFinished(10000)) << "the messenger was never answered";
    EXPECT_EQ(failing.exitCode(), 0);
    QProcess next;
    next.start(peer, {QStringLiteral("send"), QStringLiteral("b.jpg")});
    ASSERT_TRUE(next.waitForFinished(10000)) << "the queue did not move on";
    EXPECT_EQ(next.exitCode(), 0);
    EXPECT_EQ(running.log(),
              QStringList({QStringLiteral("ready"), QStringLiteral("begin:fail:Resim okunamadı"),
                           QStringLiteral("error:Resim okunamadı"), QStringLiteral("begin:b.jpg"),
                           QStringLiteral("end:b.jpg")}));
    if (failing.state() != QProcess::NotRunning)
        failing.kill();
    if (next.state() != QProcess::NotRunning)
        next.kill();
}
