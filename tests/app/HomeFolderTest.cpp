// Where the program keeps its files: a copy of the command-line tool run from
// folders laid out as an installed program, a portable copy and a build tree.
#include "core/HomeFolder.h"
#include "ProcessRunner.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

enum class Layout { Installed, Portable, BuildTree };

struct HomeCase {
    Layout layout;
    const char *binDir; // inside the temporary folder
    bool homeIsBinDir;
};

class HomeFolderTest : public ::testing::TestWithParam<HomeCase>
{
};

void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

} // namespace

TEST_P(HomeFolderTest, OnlyAPortableCopyOrABuildTreeKeepsItsFilesBesideTheProgram)
{
    const HomeCase &c = GetParam();
    QTemporaryDir root;
    const QString bin = root.filePath(QString::fromLatin1(c.binDir));
    ASSERT_TRUE(QDir().mkpath(bin));
    if (c.layout == Layout::Portable)
        touch(bin + QLatin1Char('/') + HomeFolder::portableMarker());
    if (c.layout == Layout::BuildTree)
        touch(bin + QStringLiteral("/../CMakeCache.txt"));
    const QString program = bin + QStringLiteral("/vesikon-cli");
    ASSERT_TRUE(QFile::copy(ProcessRunner::program(QStringLiteral("vesikon-cli")), program));
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);

    // As a desk runs it (root can write /usr/bin, which must not matter).
    const QString data = root.filePath(QStringLiteral("data"));
    const auto result = ProcessRunner::run(
        program, {QStringLiteral("records")}, 60000,
        {QStringLiteral("VESIKON_HOME="), QStringLiteral("XDG_DATA_HOME=") + data});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();

    const QString expected = c.homeIsBinDir ? bin : data + QStringLiteral("/Vesikon");
    const QString other = c.homeIsBinDir ? data + QStringLiteral("/Vesikon") : bin;
    EXPECT_TRUE(QFile::exists(expected + QStringLiteral("/Vesikon.Ini")));
    EXPECT_TRUE(QFile::exists(expected + QStringLiteral("/db/NOVRAKIMLIK.db")));
    EXPECT_FALSE(QFile::exists(other + QStringLiteral("/Vesikon.Ini")));
    EXPECT_FALSE(QFile::exists(other + QStringLiteral("/db")));
}

INSTANTIATE_TEST_SUITE_P(Layouts, HomeFolderTest,
                         ::testing::Values(HomeCase{Layout::Installed, "usr/bin", false},
                                           HomeCase{Layout::Installed, "opt/vesikon/bin", false},
                                           HomeCase{Layout::Portable, "usb/Vesikon", true},
                                           HomeCase{Layout::BuildTree, "build/bin", true}));

TEST(HomeFolder, TheVariableWinsOverAPortableCopy)
{
    QTemporaryDir home;
    QTemporaryDir bin;
    touch(bin.filePath(HomeFolder::portableMarker()));
    const QByteArray previous = qgetenv("VESIKON_HOME");
    qputenv("VESIKON_HOME", home.path().toUtf8());
    EXPECT_EQ(HomeFolder::homeFor(bin.path()), home.path());
    qputenv("VESIKON_HOME", previous);
}
