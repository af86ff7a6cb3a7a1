#include "ProcessRunner.h"
#include "TempHome.h"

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
