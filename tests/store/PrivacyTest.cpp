// Retention purge and one guest's data, on SQLite and PostgreSQL, with a
// manual clock.
#include "store/ArchiveFiles.h"
#include "store/DatabaseConnection.h"
#include "core/EException.h"
#include "store/FilesDue.h"
#include "store/GuestData.h"
#include "store/RecordList.h"
#include "store/RetentionPurge.h"
#include "store/RetentionSettings.h"
#include "core/SettingsStore.h"
#include "store/SqlDialect.h"
#include "StoreFixture.h"
#include "TestText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlRecord>

namespace {

const QDateTime kNow(QDate(2026, 3, 14), QTime(10, 30));

} // namespace

class PrivacyTest : public StoreFixture
{
protected:
    // A guest saved on `saved`, arriving on `arrival`, with a front image in
    // the archive (or at `imagePath` when given).
    qint64 saveGuest(const QString &surname, const QDate &saved, const QDate &arrival,
                     QString imagePath = QString())
    {
        clock.set(QDateTime(saved, QTime(9, 0)));
        fillForm(surname, QString(), s("1000000") + QString::number(++m_count));
        form.setText(s("EDIT_CITARIHI"), arrival.toString(s("dd.MM.yyyy")));
        if (imagePath.isEmpty())
            imagePath = home.file(s("Archive/kimlik-%1.jpg").arg(surname));
        QDir().mkpath(QFileInfo(imagePath).absolutePath());
        QFile file(imagePath);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("jpeg");
        file.close();
        form.setText(s("EDIT_ONYUZ"), imagePath);
        const qint64 id = store->saveForm();
        clock.set(kNow);
        return id;
    }

    // Marks a row deleted as the clerk does, at `moment`.
    void markDeleted(qint64 id, const QDateTime &moment)
    {
        clock.set(moment);
        RecordList &list = store->list();
        SearchCriteria wide = list.criteria();
        wide.first = QDate(2000, 1, 1);
        wide.last = QDate(2030, 1, 1);
        wide.withDeleted = true;
        list.setCriteria(wide);
        list.open();
        ASSERT_TRUE(list.selectId(id));
        prompts.answer(true);
        list.toggleDeleted(prompts);
        clock.set(kNow);
    }

    void setRetention(int imageDays, int deletedDays, int recordYears)
    {
        const QString section = s("Gizlilik");
        WriteSetting(kSettingsBase, section, s("Resim Saklama Gunu"), QString::number(imageDays));
        WriteSetting(kSettingsBase, section, s("Silinen Kayit Saklama Gunu"),
                     QString::number(deletedDays));
        WriteSetting(kSettingsBase, section, s("Kayit Saklama Yili"), QString::number(recordYears));
    }

    PurgeReport purge(bool dryRun)
    {
        RetentionPurge purge(*database, clock, ArchiveFiles({home.file(s("Archive"))}));
        return purge.run(RetentionSettings::read(), dryRun);
    }

    bool exists(qint64 id)
    {
        return scalar(s("SELECT COUNT(*) FROM KIMLIK WHERE KIMLIKID=?"), {id}).toInt() == 1;
    }
    QString front(qint64 id)
    {
        return scalar(s("SELECT ONYUZ FROM KIMLIK WHERE KIMLIKID=?"), {id}).toString();
    }

private:
    int m_count = 0;
};

TEST_P(PrivacyTest, SettingsAreWrittenWithDefaultsThatKeepEverything)
{
    const RetentionSettings settings = RetentionSettings::read();
    EXPECT_FALSE(settings.any());
    const QString text = home.settingsText();
    for (const char *line :
         {"Resim Saklama Gunu=0", "Silinen Kayit Saklama Gunu=0", "Kayit Saklama Yili=0"})
        EXPECT_TRUE(text.contains(s(line))) << line;
    EXPECT_TRUE(text.contains(s("[Gizlilik]")));
    // Nothing is due, whatever the rows.
    saveGuest(s("ESKI"), QDate(2001, 1, 1), QDate(2001, 1, 1));
    EXPECT_TRUE(purge(false).items.isEmpty());
    EXPECT_EQ(rowCount(), 1);
}

// Images 30 days, deleted records 7 days, records 2 years; today 14.03.2026.
TEST_P(PrivacyTest, PastEachLimitRemovedInsideKeptTodaysArrivalsUntouched)
{
    setRetention(30, 7, 2);
    const QDate today = kNow.date();
    struct Case {
        const char *surname;
        QDate saved;
        QDate arrival;
        QDateTime deletedAt; // invalid: not deleted
        bool rowStays;
        bool imageStays;
    };
    const Case cases[] = {
        {"RESIMESKI", today.addDays(-31), today.addDays(-31), {}, true, false},
        {"RESIMSINIRDA", today.addDays(-30), today.addDays(-30), {}, true, true},
        {"KAYITESKI", QDate(2024, 3, 13), QDate(2024, 3, 13), {}, false, false},
        {"KAYITSINIRDA", QDate(2024, 3, 14), QDate(2024, 3, 14), {}, true, false},
        // Arrives today although saved long ago: nothing is touched.
        {"BUGUNGELEN", QDate(2020, 1, 1), today, {}, true, true},
        {"SILINDIESKI", today.addDays(-9), today.addDays(-9), kNow.addDays(-8), false, false},
        {"SILINDIYENI", today.addDays(-9), today.addDays(-9), kNow.addDays(-6), true, true},
        {"SILINDIBUGUN", today.addDays(-20), today, kNow.addDays(-10), true, true},
    };
    QList<qint64> ids;
    for (const Case &c : cases) {
        ids.append(saveGuest(s(c.surname), c.saved, c.arrival));
        if (c.deletedAt.isValid())
            markDeleted(ids.last(), c.deletedAt);
    }

    const PurgeReport dry = purge(true);
    EXPECT_EQ(dry.statusText(),
              s("Saklama süresi dolan (silinecek): 4 resim, 1 silinmiş kayıt, 1 eski kayıt"));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        EXPECT_TRUE(exists(ids[i])) << cases[i].surname << ": a dry run removes nothing";
        EXPECT_TRUE(QFileInfo::exists(front(ids[i]))) << cases[i].surname;
    }

    const PurgeReport done = purge(false);
    EXPECT_EQ(done.statusText(),
              s("Saklama süresi dolan veriler silindi: 4 resim, 1 silinmiş kayıt, 1 eski kayıt"));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case &c = cases[i];
        const QString image = home.file(s("Archive/kimlik-%1.jpg").arg(s(c.surname)));
        EXPECT_EQ(exists(ids[i]), c.rowStays) << c.surname;
        EXPECT_EQ(QFileInfo::exists(image), c.imageStays) << c.surname;
        if (c.rowStays) {
            EXPECT_EQ(front(ids[i]).isEmpty(), !c.imageStays) << c.surname;
        }
    }
    EXPECT_TRUE(purge(false).items.isEmpty()) << "a second run finds nothing more";
}

// A mark another program set has no moment: its days count from the purge
// that first sees it, never from before.
TEST_P(PrivacyTest, DeletedWithoutMomentCountsFromFirstPurge)
{
    setRetention(0, 7, 0);
    const qint64 id = saveGuest(s("DISARIDA"), QDate(2025, 1, 1), QDate(2025, 1, 1));
    sql(s("UPDATE KIMLIK SET SILINDI=? WHERE KIMLIKID=?"),
        {database->connection().dialect().boolValue(true), id});
    EXPECT_TRUE(purge(false).items.isEmpty());
    clock.set(kNow.addDays(6));
    EXPECT_TRUE(purge(false).items.isEmpty());
    EXPECT_TRUE(exists(id));
    clock.set(kNow.addDays(8));
    EXPECT_EQ(purge(false).records(PurgeItem::Kind::DeletedRecord), 1);
    EXPECT_FALSE(exists(id));
    EXPECT_FALSE(QFileInfo::exists(home.file(s("Archive/kimlik-DISARIDA.jpg"))));
}

// A row names a file outside the archive (another desk's, or anything a
// shared database holds): the purge never removes it.
TEST_P(PrivacyTest, FilesOutsideTheArchiveAndSharedFilesStay)
{
    setRetention(30, 0, 0);
    const QString outside = home.file(s("elsewhere/kimlik1.jpg"));
    const qint64 far = saveGuest(s("UZAK"), QDate(2025, 1, 1), QDate(2025, 1, 1), outside);
    const qint64 old = saveGuest(s("ORTAK"), QDate(2025, 1, 1), QDate(2025, 1, 1));
    // A recent record names the same archived file.
    const QString shared = front(old);
    clock.set(kNow);
    fillForm(s("YENI"));
    form.setText(s("EDIT_ONYUZ"), shared);
    const qint64 recent = store->saveForm();

    const PurgeReport report = purge(false);
    EXPECT_TRUE(QFileInfo::exists(outside));
    EXPECT_EQ(front(far), outside);
    EXPECT_TRUE(QFileInfo::exists(shared)) << "still the recent record's image";
    EXPECT_TRUE(front(old).isEmpty());
    EXPECT_EQ(front(recent), shared);
    EXPECT_EQ(report.imageFiles(), 0);
}

// More rows than one batch: every batch is removed, and nothing beyond.
TEST_P(PrivacyTest, ManyRowsGoInSeveralBatches)
{
    setRetention(0, 0, 1);
    const SqlDialect &dialect = database->connection().dialect();
    const int due = RetentionPurge::BatchSize * 2 + 3;
    const QVariant old = dialect.dateTimeValue(QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
    database->connection().database().transaction();
    for (int i = 0; i < due; ++i)
        sql(s("INSERT INTO KIMLIK (SOYADI, TARIH, CITARIHI) VALUES (?, ?, ?)"),
            {s("ESKI%1").arg(i), old, old});
    database->connection().database().commit();
    const qint64 kept = saveGuest(s("YENI"), QDate(2026, 1, 1), QDate(2026, 1, 1));

    EXPECT_EQ(purge(false).records(PurgeItem::Kind::OldRecord), due);
    EXPECT_EQ(rowCount(), 1);
    EXPECT_TRUE(exists(kept));
}

TEST_P(PrivacyTest, ForgetLeavesNoRowNoFileOfTheGuest)
{
    const qint64 id = saveGuest(s("UNUTULAN"), QDate(2026, 3, 1), QDate(2026, 3, 1));
    const QString frontImage = front(id);
    const QString backImage = home.file(s("Archive/2026/3/1/arka.jpg"));
    QDir().mkpath(QFileInfo(backImage).absolutePath());
    home.writeFile(s("Archive/2026/3/1/arka.jpg"), "jpeg");
    sql(s("UPDATE KIMLIK SET ARKAYUZ=?, PASS_NO=? WHERE KIMLIKID=?"), {backImage, s("u12"), id});
    markDeleted(id, kNow.addDays(-1));
    const qint64 other = saveGuest(s("KALAN"), QDate(2026, 3, 1), QDate(2026, 3, 1));
    // A working file a crashed read left, and one of a read running now.
    home.writeFile(s("temp/lastimage-abc123"), "scan");
    QFile leftover(home.file(s("temp/lastimage-abc123")));
    ASSERT_TRUE(leftover.open(QIODevice::ReadWrite));
    leftover.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                         QFileDevice::FileModificationTime);
    leftover.close();
    home.writeFile(s("temp/lastimage-running"), "scan");

    GuestData guests(*database, ArchiveFiles({home.file(s("Archive"))}), home.file(s("temp/")));
    const struct {
        GuestData::Key key;
        const char *value;
    } lookups[] = {{GuestData::Key::TcNo, "10000001"},
                   {GuestData::Key::PassNo, "U12"},
                   {GuestData::Key::Id, ""}};
    for (const auto &lookup : lookups) {
        const QString value =
            lookup.key == GuestData::Key::Id ? QString::number(id) : s(lookup.value);
        const QList<QSqlRecord> rows = guests.find(lookup.key, value);
        ASSERT_EQ(rows.size(), 1) << lookup.value << ": the deleted row is the guest's too";
        EXPECT_EQ(rows[0].value(s("KIMLIKID")).toLongLong(), id);
    }

    const ForgetReport report = guests.forget(id);
    EXPECT_FALSE(exists(id));
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM KIMLIK_SILINEN WHERE KIMLIKID=?"), {id}).toInt(), 0);
    EXPECT_FALSE(QFileInfo::exists(frontImage));
    EXPECT_FALSE(QFileInfo::exists(backImage));
    EXPECT_FALSE(QFileInfo::exists(home.file(s("temp/lastimage-abc123"))));
    EXPECT_TRUE(QFileInfo::exists(home.file(s("temp/lastimage-running"))));
    EXPECT_EQ(report.removedFiles, (QStringList{frontImage, backImage}));
    EXPECT_TRUE(guests.find(GuestData::Key::TcNo, s("10000001")).isEmpty());
    EXPECT_TRUE(exists(other));
    EXPECT_TRUE(QFileInfo::exists(front(other)));
    EXPECT_TRUE(report.lines().last().contains(s("yedi gün")) || GetParam() == Backend::PostgreSQL);
    EXPECT_THROW(guests.forget(id), EException);
}

// A passport carries the national number in PASS_IDNO or PASS_NATIONALID:
// the guest's listing (and so the erasure done from it) finds both.
TEST_P(PrivacyTest, PassportsCarryingTheNationalNumberAreFound)
{
    const QString number = s("12345678950");
    const qint64 card = saveGuest(s("KART"), QDate(2026, 3, 1), QDate(2026, 3, 1));
    sql(s("UPDATE KIMLIK SET TCNO=? WHERE KIMLIKID=?"), {number, card});
    QList<qint64> expected{card};
    for (const char *column : {"PASS_IDNO", "PASS_NATIONALID"}) {
        const qint64 passport =
            saveGuest(QString::fromLatin1(column), QDate(2026, 3, 2), QDate(2026, 3, 2));
        sql(s("UPDATE KIMLIK SET TCNO=NULL, PASS_NO=?, %1=? WHERE KIMLIKID=?")
                .arg(QString::fromLatin1(column)),
            {s("U7654321"), number, passport});
        expected.append(passport);
    }
    saveGuest(s("BASKA"), QDate(2026, 3, 3), QDate(2026, 3, 3));
    GuestData guests(*database, ArchiveFiles({home.file(s("Archive"))}), QString());
    QList<qint64> found;
    for (const QSqlRecord &row : guests.find(GuestData::Key::TcNo, number))
        found.append(row.value(s("KIMLIKID")).toLongLong());
    EXPECT_EQ(found, expected);
}

// "Evet" to the duplicate question puts the new scan over the stored
// guest: the earlier image, which no record names any more, goes; one that
// another record still names stays.
TEST_P(PrivacyTest, ReplacedImageGoesWhenItsRecordStopsNamingIt)
{
    setDuplicateCheck(true);
    const qint64 id = saveGuest(s("TEKRAR"), QDate(2026, 3, 1), QDate(2026, 3, 1));
    const QString earlier = front(id);
    const QString sharedBack = home.file(s("Archive/arka-ortak.jpg"));
    home.writeFile(s("Archive/arka-ortak.jpg"), "jpeg");
    sql(s("UPDATE KIMLIK SET ARKAYUZ=? WHERE KIMLIKID=?"), {sharedBack, id});
    const qint64 other = saveGuest(s("ORTAK"), QDate(2026, 3, 1), QDate(2026, 3, 1));
    sql(s("UPDATE KIMLIK SET ARKAYUZ=? WHERE KIMLIKID=?"), {sharedBack, other});

    const QString tcNo = scalar(s("SELECT TCNO FROM KIMLIK WHERE KIMLIKID=?"), {id}).toString();
    fillForm(s("TEKRAR"), QString(), tcNo);
    home.writeFile(s("Archive/yeni-on.jpg"), "jpeg");
    home.writeFile(s("Archive/yeni-arka.jpg"), "jpeg");
    form.setText(s("EDIT_ONYUZ"), home.file(s("Archive/yeni-on.jpg")));
    form.setText(s("EDIT_ARKAYUZ"), home.file(s("Archive/yeni-arka.jpg")));
    prompts.answer(true);
    EXPECT_EQ(store->saveForm(), id);

    EXPECT_EQ(front(id), home.file(s("Archive/yeni-on.jpg")));
    EXPECT_FALSE(QFileInfo::exists(earlier)) << "no record names it";
    EXPECT_TRUE(QFileInfo::exists(sharedBack)) << "still the other record's image";
    EXPECT_TRUE(QFileInfo::exists(home.file(s("Archive/yeni-on.jpg"))));
    EXPECT_TRUE(QFileInfo::exists(home.file(s("Archive/yeni-arka.jpg"))));
}

// A program stopped between an erasure's commit and its files' removal
// leaves them listed as due: the next purge (limits or none) removes them,
// and a file a row names again meanwhile stays.
TEST_P(PrivacyTest, FilesOfAStoppedErasureAreFinishedByTheNextPurge)
{
    const qint64 gone = saveGuest(s("YARIM"), QDate(2026, 3, 1), QDate(2026, 3, 1));
    const qint64 again = saveGuest(s("YENIDEN"), QDate(2026, 3, 1), QDate(2026, 3, 1));
    const QString goneImage = front(gone);
    const QString againImage = front(again);
    home.writeFile(s("elsewhere/dis.jpg"), "jpeg");
    const QString outside = home.file(s("elsewhere/dis.jpg"));
    // What the erasure's transaction commits before a kill: the rows gone
    // (one image named again by a new row), the files listed.
    DatabaseConnection &db = database->connection();
    FilesDue due(db, ArchiveFiles({home.file(s("Archive"))}));
    due.ensureTable();
    ASSERT_TRUE(db.database().transaction());
    sql(s("DELETE FROM KIMLIK WHERE KIMLIKID IN (?, ?)"), {gone, again});
    due.add({goneImage, againImage, outside});
    ASSERT_TRUE(db.database().commit());
    fillForm(s("SONRAKI"));
    form.setText(s("EDIT_ONYUZ"), againImage);
    store->saveForm();

    setRetention(0, 0, 0);
    const PurgeReport report = purge(false);
    EXPECT_FALSE(QFileInfo::exists(goneImage));
    EXPECT_TRUE(QFileInfo::exists(againImage)) << "a row names it again";
    EXPECT_TRUE(QFileInfo::exists(outside)) << "never outside the archive";
    EXPECT_EQ(report.finishedFiles, QStringList{goneImage});
    EXPECT_EQ(report.imageFiles(), 1);
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM KIMLIK_DOSYA_SIL")).toInt(), 0);
}

// The engine's log names what was read: an erasure removes a log naming the
// guest, the purge one older than the image limit; working files of
// stopped reads go with every purge.
TEST_P(PrivacyTest, EngineLogAndWorkingFilesFollowTheGuest)
{
    const qint64 id = saveGuest(s("LOGDAKI"), QDate(2026, 3, 1), QDate(2026, 3, 1));
    const QString log = home.file(s("Config/OCRLog.txt"));
    home.writeFile(s("Config/OCRLog.txt"), "line 1: LOGDAKI AYSE 10000001\n");
    GuestData guests(*database, ArchiveFiles({home.file(s("Archive"))}), QString());
    guests.setEngineLog(log);
    const qint64 other = saveGuest(s("BASKASI"), QDate(2026, 3, 1), QDate(2026, 3, 1));
    home.writeFile(s("Config/OCRLog.txt"), "line 1: HICBIRI\n");
    guests.forget(other);
    EXPECT_TRUE(QFileInfo::exists(log)) << "it does not name that guest";
    home.writeFile(s("Config/OCRLog.txt"), "line 1: LOGDAKI AYSE 10000001\n");
    EXPECT_TRUE(guests.forget(id).workingFiles.contains(log));
    EXPECT_FALSE(QFileInfo::exists(log));

    setRetention(30, 0, 0);
    home.writeFile(s("temp/lastimage-old"), "scan");
    for (const QString &name : {s("Config/OCRLog.txt"), s("temp/lastimage-old")}) {
        home.writeFile(name, "old");
        QFile file(home.file(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(QDateTime::currentDateTime().addDays(-400),
                         QFileDevice::FileModificationTime);
    }
    RetentionPurge run(*database, clock, ArchiveFiles({home.file(s("Archive"))}),
                       home.file(s("temp/")));
    run.setEngineLog(log);
    const PurgeReport report = run.run(RetentionSettings::read(), false);
    EXPECT_FALSE(QFileInfo::exists(log));
    EXPECT_FALSE(QFileInfo::exists(home.file(s("temp/lastimage-old"))));
    EXPECT_EQ(report.workingFiles.size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Backends, PrivacyTest,
                         ::testing::Values(Backend::SQLite, Backend::PostgreSQL), backendName);
