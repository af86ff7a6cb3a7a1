// The program answers --help and --version as a Linux administrator expects:
// over ssh with no display, printing and ending before any window, home
// folder or database exists.
#include "ProcessRunner.h"
#include "app/StartOptions.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

struct OptionCase {
    const char *option;
    const char *printedStart;
};

class StartOptionsTest : public ::testing::TestWithParam<OptionCase>
{
};

} // namespace

TEST_P(StartOptionsTest, AnsweredWithoutADisplayOrAHome)
{
    const OptionCase &c = GetParam();
    QTemporaryDir root;
    const QString home = root.filePath(QStringLiteral("home"));
    const QString data = root.filePath(QStringLiteral("data"));
    const auto result = ProcessRunner::run(
        ProcessRunner::program(QStringLiteral("vesikon")), {QString::fromLatin1(c.option)}, 60000,
        {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"),
         QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("VESIKON_HOME=") + home,
         QStringLiteral("XDG_DATA_HOME=") + data});
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.startsWith(QString::fromLatin1(c.printedStart)))
        << result.out.toStdString();
    EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(home));
    EXPECT_FALSE(QFileInfo::exists(data));
}

INSTANTIATE_TEST_SUITE_P(Options, StartOptionsTest,
                         ::testing::Values(OptionCase{"--version", "vesikon " VESIKON_VERSION "\n"},
                                           OptionCase{"--help", "Usage: vesikon "},
                                           OptionCase{"-h", "Usage: vesikon "}));

// Without a display and with no such option the program still fails (Qt
// cannot open a window), so the test above is not passing by accident.
TEST(StartOptions, AnUnknownArgumentStillNeedsTheDisplay)
{
    QTemporaryDir root;
    const auto result = ProcessRunner::run(
        ProcessRunner::program(QStringLiteral("vesikon")),
        {QStringLiteral("--"), QStringLiteral("--help")}, 60000,
        {QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"),
         QStringLiteral("QT_QPA_PLATFORM"),
         QStringLiteral("VESIKON_HOME=") + root.filePath(QStringLiteral("home"))});
    EXPECT_NE(result.exitCode, 0);
    EXPECT_FALSE(result.out.startsWith(QStringLiteral("Usage:")));
}

// The image after "--" is handed on as it is named, the "--" itself never.
TEST(StartOptions, DoubleDashIsNoImage)
{
    const QString odd = QStringLiteral("--help");
    EXPECT_EQ(StartOptions::files({QStringLiteral("--"), odd}), QStringList{odd});
    EXPECT_EQ(StartOptions::files({QStringLiteral("/tmp/a.png")}),
              QStringList{QStringLiteral("/tmp/a.png")});
    EXPECT_EQ(StartOptions::files({QStringLiteral("--"), QStringLiteral("--")}),
              QStringList{QStringLiteral("--")});
    EXPECT_TRUE(StartOptions::files({}).isEmpty());
}
