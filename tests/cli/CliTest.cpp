#include "ProcessRunner.h"
#include "TempHome.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>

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

namespace {

// The command names of the top-level help, as an administrator finds them.
QStringList listedCommands(const QString &help)
{
    QStringList names;
    const QString commands = help.section(QStringLiteral("Commands:"), 1);
    for (const QString &line : commands.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("  ")) && !line.startsWith(QLatin1String("   ")))
            names.append(line.trimmed().section(QLatin1Char(' '), 0, 0));
    return names;
}

} // namespace

// Help is answered by every command without touching the home folder: no
// settings file, no database, nothing made where an administrator looks.
TEST(Cli, EveryCommandAnswersHelpWithoutAHome)
{
    QTemporaryDir root;
    const QString absent = root.filePath(QStringLiteral("home"));
    const QStringList env = {QStringLiteral("VESIKON_HOME=") + absent};
    const auto top = cli({QStringLiteral("--help")}, 60000, env);
    ASSERT_EQ(top.exitCode, 0);
    const QStringList names = listedCommands(top.out);
    for (const char *expected : {"read", "words", "parse-mrz", "records", "hotel-list", "send"})
        EXPECT_TRUE(names.contains(QLatin1String(expected)))
            << expected << " " << top.out.toStdString();

    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        for (const QString &option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
            const auto help = cli({name, option}, 60000, env);
            EXPECT_EQ(help.exitCode, 0) << help.err.toStdString();
            EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: vesikon-cli ") + name))
                << help.out.toStdString();
            EXPECT_FALSE(help.err.contains(QStringLiteral("unknown option")))
                << help.err.toStdString();
        }
    }
    // After "--" a "--help" is an argument, not a request for help.
    const auto notHelp = cli({QStringLiteral("send"), QStringLiteral("--"),
                              QStringLiteral("--help"), QStringLiteral("extra")},
                             60000, env);
    EXPECT_EQ(notHelp.exitCode, 2);
    EXPECT_FALSE(notHelp.out.contains(QStringLiteral("Usage:")));
    EXPECT_FALSE(QFileInfo::exists(absent));
}

// "--" ends the options: a file whose name looks like an option is read as
// an image, where before it the same word is the option.
TEST(Cli, DoubleDashEndsTheOptionsOfRead)
{
    TempHome home;
    QImage page(1200, 800, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(48);
        painter.setFont(font);
        painter.drawText(80, 200, QStringLiteral("OTEL KAYIT"));
        painter.drawText(80, 320, QStringLiteral("SOYADI YILMAZ"));
    }
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(home.path()));
    ASSERT_TRUE(page.save(QStringLiteral("--json"), "PNG"));

    const auto asOption =
        cli({QStringLiteral("read"), QStringLiteral("--no-save"), QStringLiteral("--json")});
    EXPECT_EQ(asOption.exitCode, 2) << asOption.out.toStdString();

    const auto asFile =
        cli({QStringLiteral("read"), QStringLiteral("--json"), QStringLiteral("--no-save"),
             QStringLiteral("--"), QStringLiteral("--json")},
            120000);
    QDir::setCurrent(previous);
    EXPECT_EQ(asFile.exitCode, 0) << asFile.err.toStdString();
    const QJsonObject line = QJsonDocument::fromJson(asFile.out.trimmed().toUtf8()).object();
    EXPECT_EQ(line.value(QStringLiteral("file")).toString(), QStringLiteral("--json"))
        << asFile.out.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral("fields"))) << asFile.out.toStdString();
}
