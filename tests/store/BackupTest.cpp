// The daily backup: weekday folders, once a day, a consistent copy.
#include "DailyBackup.h"
#include "SettingsStore.h"
#include "StoreFixture.h"
#include "TestText.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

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

INSTANTIATE_TEST_SUITE_P(Backends, BackupTest,
                         ::testing::Values(Backend::SQLite, Backend::PostgreSQL), backendName);
INSTANTIATE_TEST_SUITE_P(Embedded, EmbeddedBackupTest, ::testing::Values(Backend::SQLite),
                         backendName);
