// Two desks saving into one embedded database at once, and a desk killed in
// the middle of saving: real processes on a real SQLite file.
#include "store/IdentityDatabase.h"
#include "ProcessRunner.h"
#include "TempHome.h"
#include "TestText.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

QProcess *startPeer(const TempHome &home, const QString &tag, int count)
{
    auto *peer = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(s("VESIKON_HOME"), home.path());
    peer->setProcessEnvironment(env);
    peer->start(ProcessRunner::program(s("store_peer")), {tag, QString::number(count)});
    EXPECT_TRUE(peer->waitForStarted());
    return peer;
}

QSet<qint64> savedIds(const QByteArray &output)
{
    QSet<qint64> ids;
    for (const QByteArray &line : output.split('\n'))
        if (line.startsWith("saved "))
            ids.insert(line.mid(6).toLongLong());
    return ids;
}

// Opens the file the way another program would and reads a few facts.
struct FileFacts {
    QString integrity;
    QSet<qint64> ids;
    QHash<QString, int> perTag;
};

FileFacts readFile(const QString &path)
{
    FileFacts facts;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(s("QSQLITE"), s("facts"));
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        if (q.exec(s("PRAGMA integrity_check")) && q.next())
            facts.integrity = q.value(0).toString();
        q.exec(s("SELECT KIMLIKID, SOYADI FROM KIMLIK"));
        while (q.next()) {
            facts.ids.insert(q.value(0).toLongLong());
            facts.perTag[q.value(1).toString()]++;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(s("facts"));
    return facts;
}

} // namespace

TEST(ReliabilityTest, TwoDesksSavingAtOnceLoseNothing)
{
    TempHome home;
    std::unique_ptr<QProcess> a(startPeer(home, s("A"), 1000));
    std::unique_ptr<QProcess> b(startPeer(home, s("B"), 1000));
    ASSERT_TRUE(a->waitForFinished(240000));
    ASSERT_TRUE(b->waitForFinished(240000));
    EXPECT_EQ(a->exitCode(), 0) << a->readAllStandardError().toStdString();
    EXPECT_EQ(b->exitCode(), 0) << b->readAllStandardError().toStdString();
    const QSet<qint64> idsA = savedIds(a->readAllStandardOutput());
    const QSet<qint64> idsB = savedIds(b->readAllStandardOutput());
    EXPECT_EQ(idsA.size(), 1000);
    EXPECT_EQ(idsB.size(), 1000);
    EXPECT_FALSE(idsA.intersects(idsB)) << "two desks were given the same record number";

    const FileFacts facts = readFile(home.file(s("db/NOVRAKIMLIK.db")));
    EXPECT_EQ(facts.integrity, s("ok"));
    EXPECT_EQ(facts.ids.size(), 2000);
    EXPECT_EQ(facts.perTag.value(s("A")), 1000);
    EXPECT_EQ(facts.perTag.value(s("B")), 1000);
}

TEST(ReliabilityTest, DeskKilledWhileSavingLeavesEarlierRecordsIntact)
{
    TempHome home;
    std::unique_ptr<QProcess> peer(startPeer(home, s("K"), 1000000));
    QByteArray output;
    while (savedIds(output).size() < 300 && peer->state() == QProcess::Running) {
        peer->waitForReadyRead(10000);
        output += peer->readAllStandardOutput();
    }
    peer->kill(); // SIGKILL: no chance to finish the statement under way
    peer->waitForFinished();
    output += peer->readAllStandardOutput();
    const QSet<qint64> reported = savedIds(output);
    ASSERT_GE(reported.size(), 300);

    const FileFacts facts = readFile(home.file(s("db/NOVRAKIMLIK.db")));
    EXPECT_EQ(facts.integrity, s("ok"));
    EXPECT_TRUE(facts.ids.contains(reported)) << "a record reported as saved is gone";
    EXPECT_LE(facts.ids.size(), reported.size() + 1);

    // The program opens the file cleanly afterwards and goes on saving.
    IdentityDatabase database;
    QSqlQuery q(database.connection().database());
    EXPECT_TRUE(q.exec(s("INSERT INTO KIMLIK (SOYADI) VALUES ('SONRA')")));
}
