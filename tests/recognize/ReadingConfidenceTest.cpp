#include "recognize/ReadingConfidence.h"

#include <gtest/gtest.h>

namespace {

SWord sureAs(const char *text, int confidence)
{
    SWord w{QString::fromUtf8(text), 0, 0, 60, 16};
    w.confidence = confidence;
    return w;
}

} // namespace

// The confidence of a value is that of the words it was taken from, however
// the reader repaired it: marks, case, separators, letters read for digits.
TEST(ReadingConfidence, TheLeastSureWordHoldingTheValue)
{
    const SWords words = {sureAs("T.C. NÜFUS CÜZDANI", 94),
                          sureAs("GÜLEÇYUZ", 79),
                          sureAs("Soyadı", 95),
                          sureAs("0O859", 74),
                          sureAs("3O.O9.1957", 84),
                          sureAs("AYŞE", 96),
                          sureAs("GÜL", 62),
                          sureAs("DOĞUBAYAZIT", 61),
                          sureAs("ANKARA", -1),
                          sureAs("ANKARA", 93)};
    struct Case {
        const char *value;
        int confidence;
        bool unsure;
    };
    const Case cases[] = {
        {"GÜLEÇYUZ", 79, true},     // as read
        {"Güleçyuz", 79, true},     // another case
        {"GULECYUZ", 79, true},     // the marks aside
        {"00859", 74, true},        // an O read for a zero
        {"30.09.1957", 84, false},  // a number's digits are surer: 80 is enough
        {"30/09/1957", 84, false},  // the clerk's separator
        {"AYŞE GÜL", 62, true},     // two words read apart: the less sure
        {"ANKARA", 93, false},      // a word without a confidence does not count
        {"NÜFUS", 94, false},       // a piece of a phrase
        {"01", -1, false},          // a name's O and I are no digits
        {"KARAÇAMOĞLU", -1, false}, // no word holds it
        {"", -1, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ReadingConfidence::of(words, QString::fromUtf8(c.value)), c.confidence)
            << c.value;
        EXPECT_EQ(ReadingConfidence::unsure(words, QString::fromUtf8(c.value)), c.unsure)
            << c.value;
    }
    EXPECT_TRUE(
        ReadingConfidence::unsure({sureAs("3O.O9.1957", 79)}, QStringLiteral("30.09.1957")));
}
