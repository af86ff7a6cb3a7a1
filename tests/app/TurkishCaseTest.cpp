// The search's case fold: Turkish pairs, and the forms names arrive in.
#include "TurkishCase.h"

#include <gtest/gtest.h>

namespace {

QString s(const char *text)
{
    return QString::fromUtf8(text);
}

struct FoldCase {
    const char *in;
    const char *out;
};

class TurkishFoldTest : public ::testing::TestWithParam<FoldCase>
{
};

} // namespace

TEST_P(TurkishFoldTest, FoldsToTurkishCapitals)
{
    EXPECT_EQ(TurkishCase::fold(s(GetParam().in)), s(GetParam().out));
}

INSTANTIATE_TEST_SUITE_P(
    Letters, TurkishFoldTest,
    ::testing::Values(FoldCase{"ismail", "İSMAİL"}, FoldCase{"ısmaıl", "ISMAIL"},
                      FoldCase{"İSMAİL", "İSMAİL"}, FoldCase{"ISMAIL", "ISMAIL"},
                      FoldCase{"öztürk", "ÖZTÜRK"}, FoldCase{"Öztürk", "ÖZTÜRK"},
                      FoldCase{"şahin", "ŞAHİN"}, FoldCase{"kılıç", "KILIÇ"},
                      FoldCase{"ığdır", "IĞDIR"}, FoldCase{"çağrı", "ÇAĞRI"},
                      FoldCase{"âşık", "ÂŞIK"}, FoldCase{"oda-12b", "ODA-12B"},
                      // "İ" lower-cased by a non-Turkish rule: i and a combining dot.
                      FoldCase{"i\u0307zmir", "İZMİR"}, FoldCase{"I\u0307", "İ"},
                      FoldCase{"%_!", "%_!"}, FoldCase{"", ""}));

TEST(TurkishCaseTest, StartsWithPairsDottedAndDotlessI)
{
    EXPECT_TRUE(TurkishCase::startsWith(s("İSMAİL"), s("ismail")));
    EXPECT_TRUE(TurkishCase::startsWith(s("IŞIK"), s("ışık")));
    EXPECT_FALSE(TurkishCase::startsWith(s("IŞIK"), s("işik"))) << "i is not the capital of I";
    EXPECT_FALSE(TurkishCase::startsWith(s("İSMAİL"), s("ısmaıl")));
    EXPECT_TRUE(TurkishCase::startsWith(s("Şahin"), s("ŞA")));
}
