#include "ProcessRunner.h"
#include "ScriptedPrompts.h"
#include "app/SecondStart.h"
#include "app/SingleInstance.h"
#include "TempHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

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
    EXPECT_EQ(running.log(),
              QStringList({QStringLiteral("ready"), QStringLiteral("begin:") + turkish,
                           QStringLiteral("end:") + turkish, QStringLiteral("begin:"),
                           QStringLiteral("end:")}));
}

// The running copy is busy (a read with its dialogs open, which handle
// events): each messenger returns as soon as its path is queued, and the
// queued reads run one after the other, never nested.
TEST(HandOff, BusyReceiverAnswersAtOnceAndRunsTheQueueInTurn)
{
    TempHome home;
    RunningCopy running(home, 3000);
    ASSERT_TRUE(running.ready());
    const QString peer = ProcessRunner::program(QStringLiteral("handoff_peer"));
    QProcess first;
    first.start(peer, {QStringLiteral("send"), QStringLiteral("a.jpg")});
    ASSERT_TRUE(waitFor([&] { return running.log().contains(QStringLiteral("begin:a.jpg")); }));
    QProcess second;
    second.start(peer, {QStringLiteral("send"), QStringLiteral("b.jpg")});
    // Both return while "a.jpg" is still being handled.
    ASSERT_TRUE(first.waitForFinished(2000));
    ASSERT_TRUE(second.waitForFinished(2000)) << "the messenger waited for the busy copy";
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_FALSE(running.log().contains(QStringLiteral("end:a.jpg")));
    ASSERT_TRUE(waitFor([&] { return running.log().contains(QStringLiteral("end:b.jpg")); }));
    EXPECT_EQ(running.log(),
              QStringList({QStringLiteral("ready"), QStringLiteral("begin:a.jpg"),
                           QStringLiteral("end:a.jpg"), QStringLiteral("begin:b.jpg"),
                           QStringLiteral("end:b.jpg")}))
        << "not nested";
}

// A running copy whose thread hangs never answers: the messenger gives up
// after its time-out with a message and a failing exit code.
TEST(HandOff, AHangingCopyLetsTheMessengerGoAfterItsTimeOut)
{
    TempHome home;
    RunningCopy running(home, 0);
    ASSERT_TRUE(running.ready());
    EXPECT_EQ(RunningCopy::send(QStringLiteral("hang:4000")), 0);
    ASSERT_TRUE(waitFor([&] { return running.log().contains(QStringLiteral("begin:hang:4000")); }));
    QElapsedTimer timer;
    timer.start();
    const auto late = ProcessRunner::run(
        ProcessRunner::program(QStringLiteral("handoff_peer")),
        {QStringLiteral("send"), QStringLiteral("c.jpg"), QStringLiteral("1000")}, 10000);
    ASSERT_TRUE(late.finished);
    EXPECT_LT(timer.elapsed(), 3500);
    EXPECT_EQ(late.exitCode, 3);
    EXPECT_TRUE(late.err.contains(QStringLiteral("yanıt vermedi"))) << late.err.toStdString();
}

TEST(HandOff, ProgramSecondStartHandsOverAndFirstKeepsRunning)
{
    TempHome home;
    QProcess first;
    first.start(ProcessRunner::program(QStringLiteral("vesikon")), {});
    ASSERT_TRUE(first.waitForStarted());
    // Creation writes the settings file; the lock tells the window is up.
    ASSERT_TRUE(
        waitFor([&] { return home.settingsText().contains(QStringLiteral("Debug Aktif")); }));
    // Take the date separator out: the messenger writes it back before handing off.
    QString ini = home.settingsText();
    ini.replace(QStringLiteral("Tarih Ayiraci=.\n"), QString());
    home.writeFile(QStringLiteral("Vesikon.Ini"), ini.toUtf8());

    const QString image = home.file(QStringLiteral("Müşteri ş ğ İ.png"));
    QImage page(400, 250, QImage::Format_RGB32);
    page.fill(Qt::white);
    ASSERT_TRUE(page.save(image));
    const auto second =
        ProcessRunner::run(ProcessRunner::program(QStringLiteral("vesikon")), {image}, 30000);
    EXPECT_TRUE(second.finished);
    EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_TRUE(home.settingsText().contains(QStringLiteral("Tarih Ayiraci=.")));

    // What the running copy cannot read is refused with its reason, and the
    // second start fails: a missing file, a folder, a pipe, a device.
    const QString fifo = home.file(QStringLiteral("boru"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct {
        QString path;
        const char *reason;
    } refused[] = {{home.file(QStringLiteral("yok ş ğ İ.jpg")), "bulunamadı"},
                   {home.path(), "klasör"},
                   {fifo, "aygıt, boru ya da soket"},
                   {QStringLiteral("/dev/null"), "aygıt, boru ya da soket"}};
    for (const auto &bad : refused) {
        SCOPED_TRACE(bad.path.toStdString());
        QElapsedTimer timer;
        timer.start();
        const auto start = ProcessRunner::run(ProcessRunner::program(QStringLiteral("vesikon")),
                                              {bad.path}, 30000);
        EXPECT_TRUE(start.finished);
        EXPECT_EQ(start.exitCode, 1);
        EXPECT_TRUE(start.err.contains(QString::fromUtf8(bad.reason))) << start.err.toStdString();
        EXPECT_TRUE(start.err.contains(QFileInfo(bad.path).fileName())) << start.err.toStdString();
        EXPECT_LT(timer.elapsed(), 10000) << "the messenger waited";
    }
    EXPECT_EQ(first.state(), QProcess::Running);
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

namespace {

// A lock file as another machine's copy leaves it in a home folder.
void writeForeignLock(const TempHome &home, const QByteArray &pid, const QByteArray &host,
                      const QByteArray &app = "vesikon")
{
    home.writeFile(QStringLiteral("vesikon.lock"), pid + "\n" + app + "\n" + host + "\n");
}

} // namespace

// A home folder brought from another machine: the start asks at once (no
// wait for a reply that cannot come) and takes the lock over on "Evet".
TEST(HandOff, LockOfAnotherMachineIsOfferedForTakeOver)
{
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Evet" : "Hayır");
        TempHome home;
        writeForeignLock(home, "4242", "resepsiyon-eski");
        SingleInstance instance(home.path());
        ASSERT_FALSE(instance.tryBecomePrimary());
        const auto owner = instance.lockOwner();
        ASSERT_TRUE(owner.has_value());
        EXPECT_TRUE(owner->elsewhere);
        ScriptedPrompts prompts;
        prompts.answer(yes);
        QElapsedTimer timer;
        timer.start();
        const std::optional<int> code = SecondStart::run(instance, QString(), prompts);
        ASSERT_EQ(prompts.questions.size(), 1);
        EXPECT_TRUE(prompts.questions[0].contains(QStringLiteral("resepsiyon-eski")));
        EXPECT_EQ(code, yes ? std::nullopt : std::optional<int>(1));
        qint64 pid = 0;
        QString host, app;
        QLockFile check(home.file(QStringLiteral("vesikon.lock")));
        ASSERT_TRUE(check.getLockInfo(&pid, &host, &app));
        EXPECT_EQ(pid == QCoreApplication::applicationPid(), yes);
    }
}

// A live copy on this machine keeps its lock; a messenger that cannot reach
// it says so in a window and ends with 1.
TEST(HandOff, LiveLockIsNeverTakenAndSilenceIsShown)
{
    TempHome home;
    // This very test process, so that the owner is alive on this machine.
    writeForeignLock(home, QByteArray::number(QCoreApplication::applicationPid()),
                     QSysInfo::machineHostName().toUtf8(),
                     QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8());
    SingleInstance instance(home.path());
    ASSERT_FALSE(instance.tryBecomePrimary());
    EXPECT_FALSE(instance.lockOwner()->elsewhere);
    EXPECT_FALSE(instance.lockOwner()->gone);
    EXPECT_FALSE(instance.takeOver());
    ScriptedPrompts prompts;
    EXPECT_EQ(instance.sendAndWait(QString(), 300), false);
    EXPECT_EQ(SecondStart::run(instance, QString(), prompts, 300), std::optional<int>(1));
    EXPECT_TRUE(prompts.questions.isEmpty());
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_FALSE(prompts.errors[0].isEmpty());
}

// The socket lives in the user's private runtime folder; a runtime folder
// open to others is not used.
TEST(HandOff, SocketIsInAPrivateFolder)
{
    TempHome home;
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    const QString runtime = home.file(QStringLiteral("run"));
    QDir().mkpath(runtime);
    for (const auto &[mode, used] : {std::pair{0700, true}, std::pair{0777, false}}) {
        ::chmod(QFile::encodeName(runtime).constData(), mode);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        SingleInstance instance(home.path());
        const QString folder = QFileInfo(instance.serverName()).path();
        EXPECT_EQ(folder == runtime, used) << folder.toStdString();
        struct stat st {
        };
        ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 077, 0u);
        EXPECT_EQ(st.st_uid, ::getuid());
        ASSERT_TRUE(instance.tryBecomePrimary());
        EXPECT_TRUE(instance.listen([](const QString &) {})) << instance.lastError().toStdString();
    }
    qputenv("XDG_RUNTIME_DIR", saved);
}

// A lock left on this machine by a copy that is no longer running is taken
// at once, without a question.
TEST(HandOff, LockOfADeadCopyIsTakenAtOnce)
{
    TempHome home;
    QProcess gone;
    gone.start(QStringLiteral("sleep"), {QStringLiteral("0.1")});
    ASSERT_TRUE(gone.waitForStarted());
    const qint64 deadPid = gone.processId();
    ASSERT_TRUE(gone.waitForFinished());
    writeForeignLock(home, QByteArray::number(deadPid), QSysInfo::machineHostName().toUtf8());
    SingleInstance instance(home.path());
    EXPECT_TRUE(instance.tryBecomePrimary() || instance.takeOver());
    qint64 pid = 0;
    QString host, app;
    ASSERT_TRUE(
        QLockFile(home.file(QStringLiteral("vesikon.lock"))).getLockInfo(&pid, &host, &app));
    EXPECT_EQ(pid, QCoreApplication::applicationPid());
}
