#include "core/ArchiveName.h"
#include "TempHome.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <array>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

TEST(ArchiveName, DosPackedDateAndTimeAsSignedDecimal)
{
    EXPECT_EQ(ArchiveName::fileName(QDateTime(QDate(2011, 5, 7), QTime(10, 20, 31))),
              QStringLiteral("kimlik1051153039.jpg"));
    // From 2044 on the date's top bit makes the number negative, as a signed 32-bit value.
    EXPECT_EQ(ArchiveName::dosDateTime(QDateTime(QDate(2044, 1, 1), QTime(0, 0))), -2145320960);
}

TEST(ArchiveName, ImagesInOneTwoSecondStepGetTheirOwnFiles)
{
    TempHome home;
    const QString folder = home.path() + QLatin1Char('/');
    const QDateTime moment(QDate(2026, 3, 14), QTime(10, 30, 0));
    const QString first = ArchiveName::freePath(folder, moment);
    EXPECT_EQ(first, folder + ArchiveName::fileName(moment));
    home.writeFile(ArchiveName::fileName(moment), "x");
    const QString second = ArchiveName::freePath(folder, moment.addSecs(1));
    EXPECT_TRUE(second.endsWith(QStringLiteral("-1.jpg"))) << second.toStdString();
    home.writeFile(QFileInfo(second).fileName(), "x");
    EXPECT_TRUE(ArchiveName::freePath(folder, moment).endsWith(QStringLiteral("-2.jpg")));
}

// Writers in other processes look and write at once: a claimed name is a file
// at once, so that no two of them ever get the same one.
TEST(ArchiveName, WritersClaimingAtOnceNeverShareAName)
{
    TempHome home;
    const QString folder = home.path() + QLatin1Char('/');
    const QDateTime moment(QDate(2026, 3, 14), QTime(10, 30, 0));
    std::array<QStringList, 4> names;
    std::vector<std::thread> writers;
    for (QStringList &mine : names)
        writers.emplace_back([&mine, folder, moment] {
            for (int i = 0; i < 25; ++i)
                mine.append(ArchiveName::claimPath(folder, moment));
        });
    for (std::thread &w : writers)
        w.join();
    QSet<QString> all;
    for (const QStringList &mine : names)
        for (const QString &name : mine) {
            EXPECT_TRUE(QFileInfo::exists(name)) << name.toStdString();
            all.insert(name);
        }
    EXPECT_EQ(all.size(), 100);
    EXPECT_TRUE(all.contains(folder + ArchiveName::fileName(moment)));
    EXPECT_TRUE(
        ArchiveName::claimPath(home.file(QStringLiteral("no/such/folder/")), moment).isEmpty());
}
