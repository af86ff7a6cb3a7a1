// The search's case fold: Turkish pairs, and the forms names arrive in.
#include "core/TurkishCase.h"
#include "TestText.h"

#include <gtest/gtest.h>

namespace {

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
    // Dotted and dotless I are one letter for search: every I comes out plain.
    ::testing::Values(FoldCase{"ismail", "ISMAIL"}, FoldCase{"ısmaıl", "ISMAIL"},
                      FoldCase{"İSMAİL", "ISMAIL"}, FoldCase{"ISMAIL", "ISMAIL"},
                      FoldCase{"öztürk", "ÖZTÜRK"}, FoldCase{"Öztürk", "ÖZTÜRK"},
                      FoldCase{"şahin", "ŞAHIN"}, FoldCase{"kılıç", "KILIÇ"},
                      FoldCase{"ığdır", "IĞDIR"}, FoldCase{"çağrı", "ÇAĞRI"},
                      FoldCase{"âşık", "ÂŞIK"}, FoldCase{"oda-12b", "ODA-12B"},
                      FoldCase{"smith", "SMITH"},
                      // "İ" lower-cased by a non-Turkish rule: i and a combining dot.
                      FoldCase{"i\u0307zmir", "IZMIR"}, FoldCase{"I\u0307", "I"},
                      FoldCase{"%_!", "%_!"}, FoldCase{"", ""}));

TEST(TurkishCaseTest, StartsWithFindsTurkishAndForeignNamesButKeepsTheLettersApart)
{
    EXPECT_TRUE(TurkishCase::startsWith(s("İSMAİL"), s("ismail")));
    EXPECT_TRUE(TurkishCase::startsWith(s("ISMAIL"), s("ismail"))) << "a passport's zone";
    EXPECT_TRUE(TurkishCase::startsWith(s("IŞIK"), s("ışık")));
    EXPECT_TRUE(TurkishCase::startsWith(s("SMITH"), s("smi")));
    EXPECT_TRUE(TurkishCase::startsWith(s("Şahin"), s("ŞA")));
    EXPECT_FALSE(TurkishCase::startsWith(s("ŞAHİN"), s("sa"))) << "Ş is not S";
    EXPECT_FALSE(TurkishCase::startsWith(s("ÖZTÜRK"), s("oz"))) << "Ö is not O";
    EXPECT_FALSE(TurkishCase::startsWith(s("ÇELİK"), s("ce"))) << "Ç is not C";
}
