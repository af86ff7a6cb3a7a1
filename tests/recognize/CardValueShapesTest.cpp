#include "recognize/CardValueShapes.h"

#include <gtest/gtest.h>

#include <vector>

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

TEST(CardValueShapes, DocumentNumberDigitsSettledByPosition)
{
    const std::pair<const char *, const char *> cases[] = {
        {"YOGH85668", "Y06H85668"},
        {"DOZM09489", "D02M09489"},
        {"C01M0II28", "C01M01128"},
        {"A12B34567", "A12B34567"},
        // The letters' places are left as read.
        {"A46198342", "A46198342"},
        // One character too many, and only one whose loss gives the shape.
        {"Y63RS59230", "Y63R59230"},
        {"BOSHO00797", "B05H00797"},
        // Several would give it, or none: left for the clerk.
        {"UY41N26253", "UY41N26253"},
        {"A12B345678", "A12B345678"},
        {"A12B3456", "A12B3456"},
        {"", ""},
    };
    for (const auto &[read, number] : cases)
        EXPECT_EQ(CardValueShapes::documentNumberByPosition(QString::fromLatin1(read)),
                  QString::fromLatin1(number))
            << read;
}

// "E/M" and "K/F" as small print reads them: the stroke joined to a letter.
TEST(CardValueShapes, SexByWhatIsLeftOfItsPrint)
{
    const std::pair<const char *, const char *> cases[] = {
        {"E/M", "M"}, {"EM", "M"}, {"E|M", "M"}, {"E", "M"},  {"K/F", "F"}, {"KWF", "F"},
        {"WF", "F"},  {"WE", "F"}, {"KIR", "F"}, {"K#", "F"}, {"xw", "F"},  {"KE", "F"},
        {"EF", ""},   {"KM", ""},  {"", ""},     {"TUR", ""}, {"...", ""},
    };
    for (const auto &[read, sex] : cases)
        EXPECT_EQ(CardValueShapes::sexOf(QString::fromLatin1(read)), QString::fromLatin1(sex))
            << read;
}

TEST(CardValueShapes, NamesInCapitalsByTurkishRules)
{
    const std::pair<const char *, const char *> cases[] = {
        {"KoÇ", "KOÇ"}, {"yılmaz", "YILMAZ"}, {"ismail", "İSMAİL"}, {"ŞÜKRÜ CAN", "ŞÜKRÜ CAN"},
        {"", ""},
    };
    for (const auto &[read, printed] : cases)
        EXPECT_EQ(CardValueShapes::capitals(QString::fromUtf8(read)), QString::fromUtf8(printed))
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
        {"AB-Rh-", "AB Rh-"},
        // The sign lost: not guessed.
        {"A RH", "A Rh"},
        // Not a blood group's shape: as read.
        {"BİLİNMİYOR", "BİLİNMİYOR"},
        {"", ""},
    };
    for (const auto &[read, group] : cases) {
        const QString settled = CardValueShapes::bloodGroup(QString::fromUtf8(read));
        EXPECT_EQ(settled, QString::fromUtf8(group)) << read;
        // Only the lost sign is for the clerk to look at.
        EXPECT_EQ(CardValueShapes::bloodGroupLostItsSign(settled),
                  QLatin1String(read) == QLatin1String("A RH"))
            << read;
    }
}

// What the page reading merges on one line comes apart at the new card's
// value shapes; each piece keeps its share of the columns.
TEST(CardValueShapes, MergedPhrasesComeApartAtValueShapes)
{
    struct Case {
        const char *phrase;
        std::vector<const char *> pieces;
    };
    const Case cases[] = {
        {"46786728974 İNCE", {"46786728974", "İNCE"}},
        {"67050536652 O ÖZKAN", {"67050536652", "ÖZKAN"}},
        {"96662173572 — Yunpız.", {"96662173572", "Yunpız."}},
        {"ÇİĞDEM 08.07.2004 11.04.2032", {"ÇİĞDEM", "08.07.2004", "11.04.2032"}},
        {"AYŞE GÜL 08.07.2004 K/F", {"AYŞE GÜL", "08.07.2004", "K/F"}},
        {"P97J32233 T.C./TUR", {"P97J32233", "T.C./TUR"}},
        // One value as a whole, or no shape in it: as read.
        {"23 05. 2001", {"23 05. 2001"}},
        {"21289306652 ©", {"21289306652 ©"}},
        {"AYŞE GÜL", {"AYŞE GÜL"}},
        {"ID4678672897412 X", {"ID4678672897412 X"}},
    };
    for (const Case &c : cases) {
        const QString phrase = QString::fromUtf8(c.phrase);
        const SWord word{phrase, 100, 50, 100 + 10 * int(phrase.size()), 64};
        const SWords pieces = CardValueShapes::shapesApart({word});
        QStringList texts;
        for (const SWord &p : pieces) {
            texts.append(p.text);
            // Each piece within the phrase, where its characters stand.
            const int at = int(phrase.indexOf(p.text));
            EXPECT_EQ(p.x1, word.x1 + 10 * at) << c.phrase;
            EXPECT_EQ(p.x2, p.x1 + 10 * int(p.text.size())) << c.phrase;
        }
        QStringList want;
        for (const char *piece : c.pieces)
            want.append(QString::fromUtf8(piece));
        EXPECT_EQ(texts, want) << c.phrase;
    }
}
