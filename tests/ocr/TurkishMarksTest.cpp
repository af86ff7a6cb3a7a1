#include "ocr/plugins/tesseract/TurkishMarks.h"

#include <gtest/gtest.h>

#include <string>

TEST(TurkishMarks, WordsWorthReadingAgain)
{
    const std::pair<const char *, bool> cases[] = {
        {"GOKHAN", true},     {"ŞUKRU", true},
        {"HALIL", true},      {"AHMET", false}, // no letter with a marked twin
        {"UG", false},                          // too short
        {"Gokhan", false},    {"12.05.1990", false},
        {"A12B34567", false}, {"GÖKHAN", true}, // may still have lost one more
    };
    for (const auto &[word, worth] : cases)
        EXPECT_EQ(TurkishMarks::mayHaveLostMarks(word), worth) << word;
}

TEST(TurkishMarks, MarksTakenFromTheWordReadAlone)
{
    struct Case {
        const char *page;
        const char *alone;
        const char *restored;
    };
    const Case cases[] = {
        {"GOKHAN", "GÖKHAN\n", "GÖKHAN"},
        {"ŞUKRU", "ŞÜKRÜ", "ŞÜKRÜ"},
        {"UGUR", "UĞUR", "UĞUR"},
        {"BUŞRA", "BÜŞRA", "BÜŞRA"},
        // A mark the page saw stays even when the word alone loses it.
        {"ÖZLEM", "OZLEM", "ÖZLEM"},
        // Any other difference: the word alone is not trusted at all.
        {"GOKHAN", "GÖKHAM", "GOKHAN"},
        {"GOKHAN", "GÖKHANN", "GOKHAN"},
        {"GOKHAN", "", "GOKHAN"},
        {"HALIL", "HALİL", "HALİL"},
        {"YIĞIT", "YİĞİT", "YİĞİT"},
        // A dotless I stays as the word alone reads it.
        {"IŞIK", "IŞIK", "IŞIK"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TurkishMarks::restore(c.page, c.alone), std::string(c.restored)) << c.page;
}

TEST(TurkishMarks, OnlyPagesWhoseNamesNoZoneGivesAreReadAgain)
{
    using Lines = std::vector<std::string>;
    EXPECT_TRUE(TurkishMarks::pageMayCarryTurkishNames(Lines()));
    EXPECT_TRUE(TurkishMarks::pageMayCarryTurkishNames(Lines{"I<TURA12B34567510000000146<<<<",
                                                             "9005237M3201015TUR<<<<<<<<<<<0",
                                                             "OZTURK<<SUKRU<CAN<<<<<<<<<<<<<"}));
    EXPECT_FALSE(TurkishMarks::pageMayCarryTurkishNames(
        Lines{"P<TUROZTURK<<SUKRU<<<<<<<<<<<<<<<<<<<<<<<<<<",
              "U123456784TUR9005237M3201015<<<<<<<<<<<<<<00"}));
    EXPECT_FALSE(TurkishMarks::pageMayCarryTurkishNames(Lines{"IDBEL590335801485120100200<<<<",
                                                              "8512017F0901015BEL<<<<<<<<<<<7",
                                                              "REINARTZ<<ULRIKE<KATIA<E<<<<<<"}));
}
