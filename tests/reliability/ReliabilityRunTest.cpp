// The reliability run in small, as a new user would try the program: hostile
// images through `read`, desks killed while saving, reads at once into one
// home, a settings file with a line in the old code page, a server that never
// answers. Each case prints a "reliability:" line with its figures (tried,
// failed, lost) for docs/RELIABILITY.md.
#include "Cp1254.h"
#include "HostileImages.h"
#include "ProcessRunner.h"
#include "TempHome.h"
#include "TestText.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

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

// A UTF-8 settings file with one comment line in Windows-1254: the desk's
// database (a Turkish file name) is still the one used, no empty one is made.
TEST(Reliability, MixedEncodingSettingsFileKeepsTheDatabase)
{
    TempHome home;
    const QByteArray settings =
        s("[Kimlik Veritabani]\nConnection String=Provider=SQLite;Data Source=db/Müşteri.db\n")
            .toUtf8();
    home.writeFile(s("Vesikon.Ini"), settings);
    const QString cli = ProcessRunner::program(s("vesikon-cli"));
    ASSERT_EQ(ProcessRunner::run(cli, {s("records")}).exitCode, 0);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(s("QSQLITE"), s("seed"));
        db.setDatabaseName(home.file(s("db/Müşteri.db")));
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec(s("INSERT INTO KIMLIK (SOYADI, ADI, TARIH) VALUES ('ÖZTÜRK', 'AYŞE', "
                             "'2026-12-15 09:00:00')"));
        db.close();
    }
    QSqlDatabase::removeDatabase(s("seed"));
    home.writeFile(s("Vesikon.Ini"),
                   home.readFile(s("Vesikon.Ini")) + Cp1254::encode(s("; Ayşe hanım\n")));

    const ProcessRunner::Result r =
        ProcessRunner::run(cli, {s("records"), s("--from"), s("2000-01-01")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(s("ÖZTÜRK"))) << r.out.toStdString();
    const QStringList databases = QDir(home.file(s("db"))).entryList({s("*.db")}, QDir::Files);
    EXPECT_EQ(databases, QStringList{s("Müşteri.db")});
    figures("mixed-encoding settings file", 1, !r.out.contains(s("ÖZTÜRK")), 0);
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

// A SQL Server that takes the connection and never answers: the command
// ends with the connection error instead of hanging.
TEST(Reliability, SilentServerTimesOut)
{
    QTcpServer silent; // listens; the kernel completes each connection, nobody answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    const QString source =
        s("Provider=SQLOLEDB.1;Data Source=127.0.0.1,%1;Initial Catalog=otel;User ID=desk;"
          "Password=gizli")
            .arg(silent.serverPort());
    int failed = 0;
    for (const QString &timeout : {s(";Connect Timeout=2"), QString()}) {
        SCOPED_TRACE(timeout.isEmpty() ? "default" : "2 s");
        TempHome home;
        home.writeFile(
            s("Vesikon.Ini"),
            (s("[Kimlik Veritabani]\nConnection String=") + source + timeout + u'\n').toUtf8());
        const ProcessRunner::Result r =
            ProcessRunner::run(ProcessRunner::program(s("vesikon-cli")), {s("records")}, 90000);
        EXPECT_TRUE(r.finished) << "still waiting for the server";
        EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(s("gizli")));
        failed += !r.finished || r.exitCode != 1;
    }
    figures("silent server", 2, failed, 0);
}
