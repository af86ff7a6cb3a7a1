#include "CardValueShapes.h"

#include <gtest/gtest.h>

TEST(CardValueShapes, SeriesLookAlikesSettledByPosition)
{
    const std::pair<const char *, const char *> cases[] = {
        {"c12", "C12"},
        {"NO9", "N09"},
        {"col", "C01"},
        {"vo2", "V02"},
        {"RO5", "R05"},
        {"B04", "B04"},
        {"8O4", "B04"},
        {"5Z1", "S21"},
        {"FA0", "F40"},
        // Not three characters: left to the alignment.
        {"C1", "C1"},
        {"C123", "C123"},
        {"", ""},
    };
    for (const auto &[read, series] : cases)
        EXPECT_EQ(CardValueShapes::seriesByPosition(QString::fromLatin1(read)),
                  QString::fromLatin1(series))
            << read;
}

TEST(CardValueShapes, BloodGroupAsPrinted)
{
    const std::pair<const char *, const char *> cases[] = {
        {"0 Rh+", "0 Rh+"},
        {"O Rh+", "0 Rh+"},
        {"ORh+", "0 Rh+"},
        {"A RH-", "A Rh-"},
        {"ARh+", "A Rh+"},
        {"AB Rh+t", "AB Rh+"},
        {"ab rh+", "AB Rh+"},
        // The sign lost: not guessed.
        {"A RH", "A Rh"},
        // Not a blood group's shape: as read.
        {"BİLİNMİYOR", "BİLİNMİYOR"},
        {"", ""},
    };
    for (const auto &[read, group] : cases)
        EXPECT_EQ(CardValueShapes::bloodGroup(QString::fromUtf8(read)), QString::fromUtf8(group))
            << read;
}
