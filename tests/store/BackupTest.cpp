// The daily backup: weekday folders, once a day, a consistent copy.
#include "store/DailyBackup.h"
#include "core/SettingsStore.h"
#include "StoreFixture.h"
#include "TestText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <atomic>
#include <thread>

#include <sys/stat.h>

namespace {

// 11 March 2026 is a Wednesday.
const QDateTime kWednesday(QDate(2026, 3, 11), QTime(8, 0));

int rowsIn(const QString &file)
{
    int rows = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(s("QSQLITE"), s("check"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(s("PRAGMA integrity_check")) && q.next() &&
                q.value(0).toString() == s("ok") && q.exec(s("SELECT COUNT(*) FROM KIMLIK")) &&
                q.next())
                rows = q.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(s("check"));
    return rows;
}

} // namespace

using BackupTest = StoreFixture;

TEST_P(BackupTest, OncePerDayIntoTheWeekdayFolder)
{
    if (GetParam() == Backend::PostgreSQL) {
        DailyBackup(*database, prompts, status, clock).run();
        EXPECT_EQ(status.last(), s("SQL Serverda Otomatk Yedekleme Yapılamaz"));
        return;
    }
    clock.set(kWednesday);
    fillForm(s("YILMAZ"));
    store->saveForm();
    const QString source = home.file(s("db/NOVRAKIMLIK.db"));
    const QString copy = home.file(s("Yedek/Cars/NOVRAKIMLIK.db"));
    DailyBackup backup(*database, prompts, status, clock);

    prompts.answer(true);
    backup.run();
    EXPECT_EQ(prompts.questions,
              QStringList{s("Bu Gün Yedek Alınması Gerekiyor; Onaylıyor musunuz ?")});
    EXPECT_EQ(status.texts.mid(status.texts.size() - 2),
              (QStringList{s("Yedekleniyor : ") + source + s(" --> ") + copy,
                           s("Yedeklendi : ") + source + s(" --> ") + copy}));
    EXPECT_EQ(rowsIn(copy), 1);
    EXPECT_TRUE(prompts.errors.isEmpty());

    // The same day: no question. The store goes on working after the copy.
    backup.run();
    EXPECT_EQ(prompts.questions.size(), 1);
    fillForm(s("KAYA"));
    store->saveForm();

    // A week later the old copy is replaced.
    clock.set(kWednesday.addDays(7));
    prompts.answer(true);
    backup.run();
    EXPECT_EQ(prompts.questions.size(), 2);
    EXPECT_EQ(rowsIn(copy), 2);
    EXPECT_EQ(QFileInfo(copy).lastModified().date(), kWednesday.addDays(7).date());

    // Declining leaves everything as it was, and asks again next time.
    clock.set(kWednesday.addDays(8));
    prompts.answer(false);
    backup.run();
    EXPECT_FALSE(QFileInfo::exists(home.file(s("Yedek/Pers/NOVRAKIMLIK.db"))));
    prompts.answer(true);
    backup.run();
    EXPECT_EQ(rowsIn(home.file(s("Yedek/Pers/NOVRAKIMLIK.db"))), 2);
}

// The rest concerns the embedded file only: servers are not backed up.
using EmbeddedBackupTest = StoreFixture;

TEST_P(EmbeddedBackupTest, RootWithoutSlashMissingFileAndSwitchedOff)
{
    clock.set(kWednesday);
    database->connection();
    WriteSetting(kSettingsBase, s("Yedekleme"), s("Otomatik Yedekleme Dizini"),
                 home.file(s("Backup")));
    prompts.answer(true);
    DailyBackup(*database, prompts, status, clock).run();
    EXPECT_TRUE(QFileInfo::exists(home.file(s("BackupCars/NOVRAKIMLIK.db"))));

    WriteSetting(kSettingsBase, s("Kimlik Veritabani"), s("Connection String"),
                 s("Provider=SQLite;Data Source=db/yok.db"));
    DailyBackup(*database, prompts, status, clock).run();
    EXPECT_EQ(status.last(), s("Yedeklenecek Dosya Bulunamadı : ") + home.file(s("db/yok.db")));

    EXPECT_TRUE(DailyBackup::enabledAtStart());
    WriteSetting(kSettingsBase, s("Yedekleme"), s("Acılısta Otomatik Yedekleme Atif"), s("0"));
    EXPECT_FALSE(DailyBackup::enabledAtStart());
}

TEST_P(EmbeddedBackupTest, CopyThatCannotBeWrittenIsReported)
{
    clock.set(kWednesday);
    database->connection();
    // A file where the weekday folder should be.
    home.writeFile(s("Yedek/Cars"), "x");
    prompts.answer(true);
    DailyBackup(*database, prompts, status, clock).run();
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_FALSE(status.last().startsWith(s("Yedeklendi")));
}

// The copy is written into an existing folder open to others (made by hand
// or by an older version): its side file is the owner's alone from its
// first byte, watched while the copy runs; one a stopped copy left is
// removed at the next start, the copies themselves stay.
TEST_P(EmbeddedBackupTest, SideFileIsPrivateFromItsFirstByteAndLeftoversGo)
{
    clock.set(kWednesday);
    database->connection();
    // Enough rows for the copy to take a while.
    database->connection().database().transaction();
    for (int i = 0; i < 20000; ++i)
        sql(s("INSERT INTO KIMLIK (SOYADI, ADRES) VALUES (?, ?)"),
            {s("SOYAD%1").arg(i), QString(150, u'a')});
    database->connection().database().commit();
    const QString folder = home.file(s("Yedek/Cars"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                      QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                      QFile::ExeOther);
    const QByteArray side = QFile::encodeName(folder + s("/NOVRAKIMLIK.db.part"));
    std::atomic<bool> copying{true};
    std::atomic<int> seen{0}, open{0};
    std::thread watcher([&] {
        while (copying) {
            struct stat st {
            };
            if (::stat(side.constData(), &st) == 0) {
                ++seen;
                if ((st.st_mode & 077) != 0)
                    ++open;
            }
        }
    });
    prompts.answer(true);
    DailyBackup(*database, prompts, status, clock).run();
    copying = false;
    watcher.join();
    EXPECT_TRUE(status.last().startsWith(s("Yedeklendi")));
    EXPECT_GT(seen, 0) << "the side file was never seen";
    EXPECT_EQ(open, 0) << "the side file was readable by others";
    EXPECT_EQ(QFileInfo(folder + s("/NOVRAKIMLIK.db")).permissions().toInt() & 0x0077, 0);

    for (const char *leftover :
         {"Yedek/Pzt/NOVRAKIMLIK.db.part", "Yedek/Pzt/NOVRAKIMLIK.db.part-journal",
          "Yedek/Pzt/NOVRAKIMLIK.db"})
        home.writeFile(s(leftover), "x");
    EXPECT_EQ(DailyBackup::removeLeftovers().size(), 2);
    EXPECT_FALSE(QFileInfo::exists(home.file(s("Yedek/Pzt/NOVRAKIMLIK.db.part"))));
    EXPECT_FALSE(QFileInfo::exists(home.file(s("Yedek/Pzt/NOVRAKIMLIK.db.part-journal"))));
    EXPECT_TRUE(QFileInfo::exists(home.file(s("Yedek/Pzt/NOVRAKIMLIK.db"))));
    EXPECT_TRUE(QFileInfo::exists(folder + s("/NOVRAKIMLIK.db")));
}

INSTANTIATE_TEST_SUITE_P(Backends, BackupTest,
                         ::testing::Values(Backend::SQLite, Backend::PostgreSQL), backendName);
INSTANTIATE_TEST_SUITE_P(Embedded, EmbeddedBackupTest, ::testing::Values(Backend::SQLite),
                         backendName);
