#include "acquire/ResolutionRule.h"

#include <gtest/gtest.h>

TEST(ResolutionRule, FirstOfferedAtLeastTheSettingElseTheLast)
{
    struct Case {
        QList<double> offered;
        int configured;
        double expected;
    };
    const QList<double> usual = {75, 150, 300, 600};
    const Case cases[] = {
        {usual, 300, 300},      {usual, 1200, 600}, {usual, 200, 300}, {usual, 75, 75},
        {usual, 0, 75},         {{}, 300, 300},     {{}, 0, 150},      {{0}, 300, 150},
        {{600, 300}, 200, 600}, // the device's own order counts
    };
    for (const Case &c : cases)
        EXPECT_EQ(ResolutionRule::choose(c.offered, c.configured), c.expected)
            << "configured " << c.configured;
}
