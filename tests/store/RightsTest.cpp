// Identity data on disk is for the desk's user alone: the archive, the
// database, the backups and the working files.
#include "core/AppValues.h"
#include "core/ArchiveName.h"
#include "store/DailyBackup.h"
#include "store/PrivacyFolders.h"
#include "core/PrivateFolder.h"
#include "core/SettingsStore.h"
#include "StoreFixture.h"
#include "TestText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

int mode(const QString &path)
{
    struct stat info {
    };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

} // namespace

using RightsTest = StoreFixture;

TEST_P(RightsTest, NewFoldersAndFilesAreTheOwnersAlone)
{
    clock.set(QDateTime(QDate(2026, 3, 11), QTime(8, 0))); // a Wednesday
    WriteSetting(kSettingsBase, s("Common"), s("Archive\\YYYY\\MM\\DD\\ klasorunu kullan"), s("1"));
    const AppValues created = AppValues::readAtCreation(clock);
    const QString archived = ArchiveName::claimPath(created.archiveFolder, clock.now());
    fillForm(s("HAKLAR"));
    store->saveForm();
    prompts.answer(true);
    DailyBackup(*database, prompts, status, clock).run();

    const struct {
        const char *path;
        int mode;
    } cases[] = {
        {"temp", 0700},
        {"Archive", 0700},
        {"Archive/2026", 0700},
        {"Archive/2026/3", 0700},
        {"Archive/2026/3/11", 0700},
        {"db", 0700},
        {"db/NOVRAKIMLIK.db", 0600},
        {"db/NOVRAKIMLIK.db-wal", 0600},
        {"Yedek", 0700},
        {"Yedek/Cars", 0700},
        {"Yedek/Cars/NOVRAKIMLIK.db", 0600},
        // Not identity data: the settings folder keeps the usual rights.
        {"Config", 0755},
    };
    for (const auto &c : cases)
        EXPECT_EQ(mode(home.file(s(c.path))), c.mode) << c.path;
    EXPECT_EQ(mode(archived), 0600);
    EXPECT_TRUE(PrivacyFolders::warning(*database, created).isEmpty());
}

// A folder made earlier with wider rights is named once in a warning, and
// left as it is: changing rights behind the administrator's back could lock
// out a second account that was meant to read it.
TEST_P(RightsTest, WideExistingFolderIsWarnedAboutNotChanged)
{
    QDir().mkpath(home.file(s("Archive")));
    QFile::setPermissions(home.file(s("Archive")), QFile::ReadOwner | QFile::WriteOwner |
                                                       QFile::ExeOwner | QFile::ReadGroup |
                                                       QFile::ExeGroup | QFile::ReadOther |
                                                       QFile::ExeOther);
    const AppValues values = AppValues::readAtCreation(clock);
    database->connection();
    const QString warning = PrivacyFolders::warning(*database, values);
    EXPECT_TRUE(warning.contains(home.file(s("Archive")) + s(" (0755)"))) << warning.toStdString();
    EXPECT_FALSE(warning.contains(s("temp")));
    EXPECT_EQ(mode(home.file(s("Archive"))), 0755);
    // Inside it, a new dated folder is still closed.
    EXPECT_TRUE(PrivateFolder::make(home.file(s("Archive/2026/1"))));
    EXPECT_EQ(mode(home.file(s("Archive/2026"))), 0700);
}

INSTANTIATE_TEST_SUITE_P(Embedded, RightsTest, ::testing::Values(Backend::SQLite), backendName);
