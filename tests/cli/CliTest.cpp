#include "ProcessRunner.h"
#include "TempHome.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using ProcessRunner::cli;

TEST(Cli, VersionHelpAndUsageErrors)
{
    TempHome home;
    const auto version = cli({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith(QStringLiteral("vesikon-cli 1.5")))
        << version.out.toStdString();

    const auto help = cli({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("Usage: vesikon-cli")));

    EXPECT_EQ(cli({}).exitCode, 2);
    const auto unknown = cli({QStringLiteral("frobnicate")});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("frobnicate")));
}

// The hotel system's database is its own: a mistyped SQLite path is an
// error naming it, and no empty hotel file is made in its place.
TEST(Cli, MissingHotelDatabaseIsNamedNeverCreated)
{
    TempHome home;
    home.writeFile(QStringLiteral("Vesikon.Ini"),
                   "[Pelinta Otel]\nConnectionStr=Provider=SQLite;Data Source=otel/yok.db\n");
    const auto listed = cli({QStringLiteral("hotel-list")});
    EXPECT_NE(listed.exitCode, 0);
    EXPECT_TRUE(listed.err.contains(home.file(QStringLiteral("otel/yok.db"))))
        << listed.err.toStdString();
    EXPECT_FALSE(listed.err.contains(QStringLiteral("Parameter count")))
        << listed.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(home.file(QStringLiteral("otel/yok.db"))));
}
