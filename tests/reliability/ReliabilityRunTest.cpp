// The reliability run in small, as a new user would try the program: hostile
// images through `read`, desks killed while saving, reads at once into one
// home, a settings file with a line in the old code page, a server that never
// answers. Each case prints a "reliability:" line with its figures (tried,
// failed, lost) for docs/RELIABILITY.md.
#include "core/Cp1254.h"
#include "HostileImages.h"
#include "ProcessRunner.h"
#include "ScriptedPrompts.h"
#include "app/SecondStart.h"
#include "app/SingleInstance.h"
#include "TempHome.h"
#include "TestText.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void figures(const char *what, int tried, int failed, int lost)
{
    std::printf("reliability: %s tried=%d failed=%d lost=%d\n", what, tried, failed, lost);
    std::fflush(stdout);
}

QList<QJsonObject> jsonLines(const QString &out)
{
    QList<QJsonObject> lines;
    for (const QString &line : out.split(u'\n', Qt::SkipEmptyParts))
        lines.append(QJsonDocument::fromJson(line.toUtf8()).object());
    return lines;
}

// Rows of the embedded database, read as another program would, with the
// file's integrity check.
struct Rows {
    QString integrity;
    QList<QHash<QString, QString>> rows;
};

Rows readRows(const QString &file, const QStringList &columns)
{
    Rows result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(s("QSQLITE"), s("rows"));
        db.setDatabaseName(file);
        db.setConnectOptions(s("QSQLITE_OPEN_READONLY"));
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        if (q.exec(s("PRAGMA integrity_check")) && q.next())
            result.integrity = q.value(0).toString();
        q.exec(s("SELECT ") + columns.join(u',') + s(" FROM KIMLIK"));
        while (q.next()) {
            QHash<QString, QString> row;
            for (int i = 0; i < columns.size(); ++i)
                row.insert(columns[i], q.value(i).toString());
            result.rows.append(row);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(s("rows"));
    return result;
}

QStringList filesIn(const QString &folder)
{
    QStringList files;
    QDir dir(folder);
    for (const QFileInfo &f : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
        files += f.isDir() ? filesIn(f.filePath()) : QStringList{f.filePath()};
    return files;
}

// A small grey thumbnail: an archive copy is the scan as JPEG, so it is
// compared by its look, not its bytes.
QImage thumb(const QString &path)
{
    return QImage(path)
        .convertToFormat(QImage::Format_Grayscale8)
        .scaled(48, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

double distance(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += qAbs(int(a.constScanLine(y)[x]) - int(b.constScanLine(y)[x]));
    return sum / (a.width() * a.height());
}

// Accepts every connection and sends one byte a second on each, for ever:
// a server whose every read succeeds just in time.
class TricklingServer
{
public:
    TricklingServer()
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(m_socket, reinterpret_cast<sockaddr *>(&address), size) != 0 ||
            ::listen(m_socket, 8) != 0 ||
            ::getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &size) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~TricklingServer()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        for (int client : m_clients)
            ::close(client);
        ::close(m_socket);
    }
    quint16 port() const { return m_port; }

private:
    void serve()
    {
        while (!m_stop) {
            pollfd wait{m_socket, POLLIN, 0};
            if (::poll(&wait, 1, 1000) > 0) {
                const int client = ::accept(m_socket, nullptr, nullptr);
                if (client >= 0)
                    m_clients.push_back(client);
            }
            for (int client : m_clients)
                ::send(client, "\x04", 1, MSG_NOSIGNAL);
        }
    }

    int m_socket = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    std::vector<int> m_clients;
    std::thread m_thread;
};

} // namespace

// Every hostile image: no crash, a message naming it, nothing saved; every
// whole one read and saved with its own archive copy.
TEST(Reliability, HostileImagesThroughRead)
{
    TempHome home;
    const QList<HostileImages::Case> cases = HostileImages::all();
    QStringList paths;
    for (const HostileImages::Case &c : cases) {
        home.writeFile(s("in/") + c.fileName, c.bytes);
        paths.append(home.file(s("in/") + c.fileName));
    }
    const ProcessRunner::Result r =
        ProcessRunner::run(ProcessRunner::program(s("vesikon-cli")),
                           QStringList{s("read"), s("--json")} + paths, 240000);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 1) << "a crash or a success: " << r.exitCode << r.err.toStdString();
    const QList<QJsonObject> read = jsonLines(r.out);
    int failed = 0;
    for (const HostileImages::Case &c : cases) {
        SCOPED_TRACE(c.fileName.toStdString());
        const bool reported = std::any_of(read.begin(), read.end(), [&](const QJsonObject &o) {
            return o.value(s("file")).toString().endsWith(s("/") + c.fileName);
        });
        if (!c.readable) {
            EXPECT_FALSE(reported) << "an unreadable image was read";
            EXPECT_TRUE(r.err.contains(c.fileName)) << "no message names it";
            failed += reported || !r.err.contains(c.fileName);
        }
    }
    // A record for each read and nothing else; each with its own image. A
    // decodable image that shows no document is refused too, so there may
    // be no read, and then no database at all.
    const QString database = home.file(s("db/NOVRAKIMLIK.db"));
    if (QFileInfo::exists(database)) {
        const Rows rows = readRows(database, {s("ONYUZ")});
        EXPECT_EQ(rows.integrity, s("ok"));
        EXPECT_EQ(rows.rows.size(), read.size());
        QSet<QString> images;
        for (const auto &row : rows.rows)
            images.insert(row.value(s("ONYUZ")));
        EXPECT_EQ(images.size(), rows.rows.size());
    } else {
        EXPECT_TRUE(read.isEmpty()) << "reads reported, but nothing was stored";
    }
    EXPECT_EQ(filesIn(home.file(s("Archive"))).size(), read.size());
    EXPECT_TRUE(filesIn(home.file(s("temp"))).isEmpty())
        << filesIn(home.file(s("temp"))).join(u' ').toStdString();
    figures("hostile images", int(cases.size()), failed, 0);
}

// Desks killed at random moments while saving: the file stays whole and no
// record reported as saved is lost.
TEST(Reliability, KillLoopOnSaves)
{
    TempHome home;
    QRandomGenerator random(21);
    constexpr int kKills = 12;
    QSet<qint64> reported;
    int failed = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        QProcess peer;
        peer.start(ProcessRunner::program(s("store_peer")), {s("K"), s("1000000")});
        ASSERT_TRUE(peer.waitForStarted());
        const int wanted = random.bounded(1, 40);
        QByteArray output;
        int saved = 0;
        while (saved < wanted && peer.state() == QProcess::Running) {
            peer.waitForReadyRead(10000);
            output += peer.readAllStandardOutput();
            saved = int(output.count("saved "));
        }
        peer.kill();
        peer.waitForFinished();
        output += peer.readAllStandardOutput();
        for (const QByteArray &line : output.split('\n'))
            if (line.startsWith("saved "))
                reported.insert(line.mid(6).toLongLong());
        const Rows rows = readRows(home.file(s("db/NOVRAKIMLIK.db")), {s("KIMLIKID")});
        failed += rows.integrity != s("ok");
        EXPECT_EQ(rows.integrity, s("ok")) << "after kill " << kill;
    }
    const Rows rows = readRows(home.file(s("db/NOVRAKIMLIK.db")), {s("KIMLIKID")});
    QSet<qint64> stored;
    for (const auto &row : rows.rows)
        stored.insert(row.value(s("KIMLIKID")).toLongLong());
    const QSet<qint64> lost = reported - stored;
    EXPECT_TRUE(lost.isEmpty()) << lost.size() << " records reported as saved are gone";
    figures("kills while saving", kKills, failed, int(lost.size()));
}

// Desks killed at random moments while erasing guests: after the next
// purge no image is left that no record names (a kill between an erasure's
// commit and its file's removal used to leave it for good).
TEST(Reliability, KillLoopOnErasures)
{
    TempHome home;
    QRandomGenerator random(28);
    constexpr int kKills = 30;
    for (int kill = 0; kill < kKills; ++kill) {
        QProcess peer;
        peer.start(ProcessRunner::program(s("store_peer")), {s("forget"), s("1000000")});
        ASSERT_TRUE(peer.waitForStarted());
        // Wait for the first erasure, then kill somewhere in the next ones.
        QByteArray output;
        while (!output.contains("forgot ") && peer.state() == QProcess::Running) {
            peer.waitForReadyRead(10000);
            output += peer.readAllStandardOutput();
        }
        QThread::usleep(random.bounded(1, 200000));
        peer.kill();
        peer.waitForFinished();
    }
    const ProcessRunner::Result purged = ProcessRunner::cli({s("purge")});
    EXPECT_EQ(purged.exitCode, 0) << purged.err.toStdString();
    const Rows rows = readRows(home.file(s("db/NOVRAKIMLIK.db")), {s("ONYUZ")});
    EXPECT_EQ(rows.integrity, s("ok"));
    QSet<QString> named;
    for (const auto &row : rows.rows)
        named.insert(row.value(s("ONYUZ")));
    int orphans = 0;
    for (const QString &file : filesIn(home.file(s("Archive"))))
        orphans += !named.contains(file);
    EXPECT_EQ(orphans, 0) << "images no record names";
    figures("kills while erasing", kKills, orphans, 0);
}

// Three reads at once into one home: every record holds the fields read from
// its own image and points at an archive copy of that image.
TEST(Reliability, ThreeReadsAtOnceKeepTheirOwnGuests)
{
    TempHome home;
    const QString fixtures = home.file(s("fixtures"));
    const ProcessRunner::Result made =
        ProcessRunner::run(ProcessRunner::program(s("vesikon-fixtures")),
                           {s("--out"), fixtures, s("--count"), s("9"), s("--kinds"), s("PASS"),
                            s("--variants"), s("clean"), s("--no-turns"), s("--seed"), s("21")},
                           120000);
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    QStringList images;
    for (const QString &f : filesIn(fixtures))
        if (!f.endsWith(s(".jsonl")))
            images.append(f);
    images.sort();
    ASSERT_EQ(images.size(), 9);

    std::vector<std::unique_ptr<QProcess>> readers;
    for (int r = 0; r < 3; ++r) {
        auto p = std::make_unique<QProcess>();
        p->start(ProcessRunner::program(s("vesikon-cli")),
                 {s("read"), s("--json"), images[r], images[r + 3], images[r + 6]});
        ASSERT_TRUE(p->waitForStarted());
        readers.push_back(std::move(p));
    }
    QList<QJsonObject> results;
    for (auto &p : readers) {
        ASSERT_TRUE(p->waitForFinished(240000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        results += jsonLines(QString::fromUtf8(p->readAllStandardOutput()));
    }
    ASSERT_EQ(results.size(), 9);

    QList<QImage> inputs;
    for (const QString &image : images)
        inputs.append(thumb(image));
    const Rows rows =
        readRows(home.file(s("db/NOVRAKIMLIK.db")), {s("ONYUZ"), s("PASS_NO"), s("SOYADI")});
    EXPECT_EQ(rows.integrity, s("ok"));
    ASSERT_EQ(rows.rows.size(), 9);
    int failed = 0;
    for (const QJsonObject &o : results) {
        const QString file = o.value(s("file")).toString();
        const QJsonObject fields = o.value(s("fields")).toObject();
        SCOPED_TRACE(file.toStdString());
        const auto row = std::find_if(rows.rows.begin(), rows.rows.end(), [&](const auto &r) {
            return r.value(s("ONYUZ")) == fields.value(s("ONYUZ")).toString();
        });
        ASSERT_NE(row, rows.rows.end()) << "no record with this read's image";
        EXPECT_EQ(row->value(s("PASS_NO")), fields.value(s("PASS_NO")).toString());
        EXPECT_EQ(row->value(s("SOYADI")), fields.value(s("SOYADI")).toString());
        // The archive copy is this read's image and no other.
        const QImage archived = thumb(row->value(s("ONYUZ")));
        int nearest = 0;
        for (int i = 1; i < inputs.size(); ++i)
            if (distance(archived, inputs[i]) < distance(archived, inputs[nearest]))
                nearest = i;
        EXPECT_EQ(images[nearest], file);
        failed += images[nearest] != file;
    }
    figures("concurrent reads", int(results.size()), failed, 0);
}

// A UTF-8 settings file with a character typed in Windows-1254: on a
// comment line of its own, or on the connection string's line itself, with
// the Turkish letters in the file's name or in a folder's. The desk's
// database is still the one used; no empty one, no new folder is made.
TEST(Reliability, MixedEncodingSettingsFileKeepsTheDatabase)
{
    const struct {
        const char *source;
        bool sameLine;
    } cases[] = {
        {"db/Müşteri.db", false},
        {"db/Müşteri.db", true},
        {"Müşteri/kimlik.db", true},
        {"Müşteri/kimlik", true}, // no ".db" ending
    };
    int failed = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.source) + (c.sameLine ? " same line" : " own line"));
        TempHome home;
        const QString line = s("Connection String=Provider=SQLite;Data Source=") + s(c.source);
        home.writeFile(s("Vesikon.Ini"), (s("[Kimlik Veritabani]\n") + line + u'\n').toUtf8());
        const QString cli = ProcessRunner::program(s("vesikon-cli"));
        ASSERT_EQ(ProcessRunner::run(cli, {s("records")}).exitCode, 0);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(s("QSQLITE"), s("seed"));
            db.setDatabaseName(home.file(s(c.source)));
            ASSERT_TRUE(db.open());
            QSqlQuery(db).exec(s("INSERT INTO KIMLIK (SOYADI, ADI, TARIH) VALUES ('ÖZTÜRK', "
                                 "'AYŞE', '2026-12-15 09:00:00')"));
            db.close();
        }
        QSqlDatabase::removeDatabase(s("seed"));
        const QByteArray stray = Cp1254::encode(s("; Ayşe hanım"));
        home.writeFile(s("Vesikon.Ini"),
                       c.sameLine
                           ? (s("[Kimlik Veritabani]\n") + line + u' ').toUtf8() + stray + '\n'
                           : home.readFile(s("Vesikon.Ini")) + stray + '\n');
        const QStringList before = filesIn(home.path());

        const ProcessRunner::Result r =
            ProcessRunner::run(cli, {s("records"), s("--from"), s("2000-01-01")});
        const bool listed = r.exitCode == 0 && r.out.contains(s("ÖZTÜRK"));
        const bool refused =
            r.exitCode != 0 && r.err.contains(s("Yeni ve boş bir veritabanı açılmadı"));
        // The file's own name is found again, or the clerk is told; never
        // an empty list from a new file.
        EXPECT_TRUE(listed || refused) << r.exitCode << r.out.toStdString() << r.err.toStdString();
        QStringList after = filesIn(home.path());
        after.removeIf(
            [](const QString &f) { return f.endsWith(s("-wal")) || f.endsWith(s("-shm")); });
        QStringList was = before;
        was.removeIf(
            [](const QString &f) { return f.endsWith(s("-wal")) || f.endsWith(s("-shm")); });
        EXPECT_EQ(after, was) << "a new file or folder was made";
        failed += !(listed || refused) || after != was;
    }
    figures("mixed-encoding settings file", int(std::size(cases)), failed, 0);
}

// A clerk's "%" or "_" in a search is a character, not a wildcard.
TEST(Reliability, SearchIsLiteral)
{
    TempHome home;
    const QString cli = ProcessRunner::program(s("vesikon-cli"));
    ASSERT_EQ(ProcessRunner::run(cli, {s("records")}).exitCode, 0); // creates the database
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(s("QSQLITE"), s("seed"));
        db.setDatabaseName(home.file(s("db/NOVRAKIMLIK.db")));
        ASSERT_TRUE(db.open());
        for (const char *surname : {"YUZDE%ON", "ALT_CIZGI", "KAYA", "YILMAZ"})
            QSqlQuery(db).exec(s("INSERT INTO KIMLIK (SOYADI, ADI, TARIH) VALUES ('") +
                               QString::fromLatin1(surname) +
                               s("', 'AYSE', '2026-12-15 09:00:00')"));
        db.close();
    }
    QSqlDatabase::removeDatabase(s("seed"));
    int failed = 0;
    const struct {
        const char *typed;
        const char *found;
    } cases[] = {{"%", "YUZDE%ON"}, {"_", "ALT_CIZGI"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const ProcessRunner::Result r =
            ProcessRunner::run(cli, {s("records"), s("--surname"), QString::fromLatin1(c.typed),
                                     s("--from"), s("2000-01-01"), s("--json")});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        const QList<QJsonObject> rows = jsonLines(r.out);
        const bool literal = rows.size() == 1 && r.out.contains(QString::fromLatin1(c.found));
        EXPECT_TRUE(literal) << r.out.toStdString();
        failed += !literal;
    }
    figures("literal search", 2, failed, 0);
}

// A server that takes the connection and never answers, and one that
// trickles a byte every second: the command ends with the connection error
// within its time-out, whatever string names the server (an OLE DB string
// mapped to FreeTDS, or a raw ODBC one naming no protocol version, with
// which FreeTDS used to fall back to a log-in that never times out).
TEST(Reliability, SilentServerTimesOut)
{
    QTcpServer silent; // listens; the kernel completes each connection, nobody answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    TricklingServer trickling;
    ASSERT_GT(trickling.port(), 0);
    const QString oleDb = s("Provider=SQLOLEDB.1;Data Source=127.0.0.1,%1;Initial Catalog=otel;"
                            "User ID=desk;Password=gizli");
    const QString odbc =
        s("Driver={FreeTDS};Server=127.0.0.1;Port=%1;Database=otel;UID=desk;PWD=gizli");
    const struct {
        QString source;
        quint16 port;
        QString timeout;
        int seconds;
    } cases[] = {
        {oleDb, silent.serverPort(), s(";Connect Timeout=2"), 2},
        {oleDb, silent.serverPort(), QString(), 10},
        {odbc, silent.serverPort(), s(";Connect Timeout=2"), 2},
        {odbc, silent.serverPort(), QString(), 10},
        {odbc, trickling.port(), s(";Connect Timeout=2"), 2},
    };
    int failed = 0;
    for (const auto &c : cases) {
        const QString source = c.source.arg(c.port) + c.timeout;
        SCOPED_TRACE(source.toStdString());
        TempHome home;
        home.writeFile(s("Vesikon.Ini"),
                       (s("[Kimlik Veritabani]\nConnection String=") + source + u'\n').toUtf8());
        QElapsedTimer timer;
        timer.start();
        const ProcessRunner::Result r =
            ProcessRunner::run(ProcessRunner::program(s("vesikon-cli")), {s("records")}, 90000);
        const qint64 ms = timer.elapsed();
        std::printf("reliability: silent server %s %lld ms (time-out %d s)\n",
                    &c == &cases[4]    ? "trickling"
                    : c.source == odbc ? "odbc"
                                       : "ole-db",
                    static_cast<long long>(ms), c.seconds);
        EXPECT_TRUE(r.finished) << "still waiting for the server";
        EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(s("gizli")));
        // The whole connect within its time-out, with room for a loaded machine.
        EXPECT_LT(ms, c.seconds * 1000 + 8000);
        failed += !r.finished || r.exitCode != 1 || ms >= c.seconds * 1000 + 8000;
    }
    figures("silent server", int(std::size(cases)), failed, 0);
}

// Any local user may create the fallback hand-off folder "vesikon-<uid>" in
// the temporary folder before the clerk's first start. With no private
// $XDG_RUNTIME_DIR, every start must still come up, say why hand-offs cannot
// reach it, and a second start must end at once with that reason.
TEST(Reliability, ForeignHandOffFolderNeverCrashesAStart)
{
    TempHome home;
    const QString tmp = home.file(s("tmp"));
    const QString foreign = tmp + s("/vesikon-") + QString::number(::getuid());
    ASSERT_TRUE(QDir().mkpath(foreign));
    // Root gives it away to "nobody"; anyone else leaves it open to all,
    // which the program refuses the same way.
    if (::getuid() == 0) {
        ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
        ::chmod(QFile::encodeName(foreign).constData(), 0700);
    } else {
        ::chmod(QFile::encodeName(foreign).constData(), 0777);
    }
    const QByteArray savedTmp = qgetenv("TMPDIR");
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QFile::encodeName(tmp));
    qunsetenv("XDG_RUNTIME_DIR");

    constexpr int kStarts = 13;
    int failed = 0;
    // The running copy, then second starts as real processes.
    QProcess running;
    running.start(ProcessRunner::program(s("handoff_peer")),
                  {s("serve"), home.file(s("handoff.log")), s("0")});
    ASSERT_TRUE(running.waitForStarted());
    for (int i = 0; i < 200 && !QFileInfo::exists(home.file(s("handoff.log"))); ++i)
        QThread::msleep(50);
    EXPECT_EQ(running.state(), QProcess::Running) << "the first start died";
    failed += running.state() != QProcess::Running;
    for (int start = 0; start < kStarts; ++start) {
        const ProcessRunner::Result r = ProcessRunner::run(
            ProcessRunner::program(s("handoff_peer")), {s("send"), s("/tmp/x.jpg")}, 30000);
        // 3: nobody could be reached; a crash gives -1, a hang no end.
        EXPECT_TRUE(r.finished && r.exitCode == 3) << r.exitCode << r.err.toStdString();
        failed += !r.finished || r.exitCode != 3;
    }
    running.kill();
    running.waitForFinished();
    // In this process: each start knows the reason and a second start shows it.
    for (int start = 0; start < kStarts; ++start) {
        SingleInstance instance(home.path());
        const bool reasoned = instance.serverName().isEmpty() &&
                              instance.lastError().contains(foreign) &&
                              !instance.listen([](const QString &) {});
        EXPECT_TRUE(reasoned) << instance.lastError().toStdString();
        failed += !reasoned;
    }
    {
        SingleInstance first(home.path());
        ASSERT_TRUE(first.tryBecomePrimary());
        SingleInstance second(home.path());
        ASSERT_FALSE(second.tryBecomePrimary());
        ScriptedPrompts prompts;
        EXPECT_EQ(SecondStart::run(second, s("/tmp/x.jpg"), prompts, 300), std::optional<int>(1));
        ASSERT_EQ(prompts.errors.size(), 1);
        EXPECT_TRUE(prompts.errors[0].contains(foreign)) << prompts.errors[0].toStdString();
    }
    qputenv("TMPDIR", savedTmp);
    if (!savedRuntime.isEmpty())
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
    figures("foreign hand-off folder", 2 * kStarts + 1, failed, 0);
}

// A copy killed on this machine leaves its lock: the next start takes it at
// once and knows whose it was, for the status line.
TEST(Reliability, DeadCopysLockIsTakenAndSaid)
{
    constexpr int kKills = 5;
    int failed = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        TempHome home;
        QProcess running;
        running.start(ProcessRunner::program(s("handoff_peer")),
                      {s("serve"), home.file(s("handoff.log")), s("0")});
        ASSERT_TRUE(running.waitForStarted());
        for (int i = 0; i < 200 && !QFileInfo::exists(home.file(s("handoff.log"))); ++i)
            QThread::msleep(50);
        const qint64 pid = running.processId();
        running.kill();
        running.waitForFinished();
        SingleInstance next(home.path());
        const bool taken = next.tryBecomePrimary() && next.deadOwner() == pid;
        EXPECT_TRUE(taken) << "after kill " << kill;
        failed += !taken;
    }
    figures("dead copy's lock", kKills, failed, 0);
}

// A page saved at 16 bits a channel (48-bit colour PNG) at 600 dpi A4 is
// read as the same page at 8 bits is: Qt alone would need twice the
// allocation limit for it.
TEST(Reliability, DeepColourPageIsRead)
{
    TempHome home;
    const QString fixtures = home.file(s("fixtures"));
    const ProcessRunner::Result made =
        ProcessRunner::run(ProcessRunner::program(s("vesikon-fixtures")),
                           {s("--out"), fixtures, s("--count"), s("1"), s("--kinds"), s("PASS"),
                            s("--variants"), s("clean"), s("--no-turns"), s("--seed"), s("28")},
                           120000);
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    QString card;
    for (const QString &f : filesIn(fixtures))
        if (!f.endsWith(s(".jsonl")))
            card = f;
    ASSERT_FALSE(card.isEmpty());
    QImage page(4960, 7016, QImage::Format_RGBX64);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        painter.drawImage(QPoint(200, 300), QImage(card));
    }
    const QString deep = home.file(s("sayfa-48bit.png"));
    ASSERT_TRUE(page.save(deep));
    page = QImage();
    ASSERT_EQ(QImageReader(deep).imageFormat(), QImage::Format_RGBX64);

    const QString cli = ProcessRunner::program(s("vesikon-cli"));
    const ProcessRunner::Result plain =
        ProcessRunner::run(cli, {s("read"), s("--json"), s("--no-save"), card}, 240000);
    const ProcessRunner::Result read =
        ProcessRunner::run(cli, {s("read"), s("--json"), s("--no-save"), deep}, 240000);
    EXPECT_EQ(read.exitCode, 0) << read.err.toStdString();
    const QList<QJsonObject> expected = jsonLines(plain.out);
    const QList<QJsonObject> got = jsonLines(read.out);
    ASSERT_EQ(expected.size(), 1) << plain.err.toStdString();
    ASSERT_EQ(got.size(), 1) << read.err.toStdString();
    const QString passNo = got[0].value(s("fields")).toObject().value(s("PASS_NO")).toString();
    EXPECT_EQ(passNo, expected[0].value(s("fields")).toObject().value(s("PASS_NO")).toString());
    figures("48-bit page", 1, read.exitCode != 0 || passNo.isEmpty(), 0);
}

// With the OCR log on, the log of a saving read holds what was read: it is
// the user's alone in a folder closed to others. A read that keeps nothing
// writes nothing to it.
TEST(Reliability, EngineLogIsPrivateAndNoSaveWritesNone)
{
    TempHome home;
    const QString fixtures = home.file(s("fixtures"));
    const ProcessRunner::Result made =
        ProcessRunner::run(ProcessRunner::program(s("vesikon-fixtures")),
                           {s("--out"), fixtures, s("--count"), s("1"), s("--kinds"), s("PASS"),
                            s("--variants"), s("clean"), s("--no-turns"), s("--seed"), s("29")},
                           120000);
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    QString card;
    for (const QString &f : filesIn(fixtures))
        if (!f.endsWith(s(".jsonl")))
            card = f;
    home.writeFile(s("Vesikon.Ini"), "[Engine]\nOCR Loglarini Tut=1\n");
    // An existing Config folder open to all, as an older version left it.
    QDir().mkpath(home.file(s("Config")));
    ::chmod(QFile::encodeName(home.file(s("Config"))).constData(), 0755);
    const QString log = home.file(s("Config/OCRLog.txt"));
    const QString cli = ProcessRunner::program(s("vesikon-cli"));

    const ProcessRunner::Result kept = ProcessRunner::run(cli, {s("read"), card}, 240000);
    EXPECT_EQ(kept.exitCode, 0) << kept.err.toStdString();
    struct stat file {
    }, folder{};
    ASSERT_EQ(::stat(QFile::encodeName(log).constData(), &file), 0) << "no log written";
    ASSERT_EQ(::stat(QFile::encodeName(home.file(s("Config"))).constData(), &folder), 0);
    EXPECT_EQ(file.st_mode & 0777, 0600u);
    EXPECT_EQ(folder.st_mode & 077, 0u);

    QFile::remove(log);
    const ProcessRunner::Result none =
        ProcessRunner::run(cli, {s("read"), s("--no-save"), card}, 240000);
    EXPECT_EQ(none.exitCode, 0) << none.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(log)) << "read --no-save wrote the OCR log";
    const int failed =
        (file.st_mode & 0777) != 0600 || (folder.st_mode & 077) != 0 || QFileInfo::exists(log);
    figures("OCR log", 2, failed, 0);
}
