#include "recognize/Pattern.h"
#include "recognize/Patterns.h"
#include "recognize/Score.h"

#include <gtest/gtest.h>

using namespace PatternBits;

TEST(CharInMask, EachBitAcceptsItsClassOnly)
{
    struct Case {
        std::int32_t mask;
        const char16_t *accepted;
        const char16_t *rejected;
    };
    const Case cases[] = {
        {Digit, u"059", u"aA. <_/"},     {Small, u"az", u"AZ09. <"}, {Capital, u"AZ", u"az09. <"},
        {Dot, u".", u"aA0 <,"},          {Blank, u" ", u"aA0.<\t"},  {Filler, u"<", u"aA0. >"},
        {63, u"0aZ. <", u"ÇİŞÜğö_/-\t"}, {0, u"", u"0aZ. <"},
    };
    for (const Case &c : cases) {
        for (const char16_t *p = c.accepted; *p; ++p)
            EXPECT_TRUE(CharInMask(c.mask, QChar(*p))) << c.mask << " " << int(*p);
        for (const char16_t *p = c.rejected; *p; ++p)
            EXPECT_FALSE(CharInMask(c.mask, QChar(*p))) << c.mask << " " << int(*p);
    }
}

TEST(Patterns, LengthsAndKindsOfTheFifteen)
{
    struct Case {
        const Pattern &p;
        bool isStatic;
        int length;
    };
    const Case cases[] = {
        {Patterns::ptDate(), true, 10},   {Patterns::ptTCNo(), true, 11},
        {Patterns::ptSeri(), true, 3},    {Patterns::ptDigits4(), true, 4},
        {Patterns::ptDigits5(), true, 5}, {Patterns::ptName(), false, 0},
        {Patterns::ptNumber(), false, 0}, {Patterns::ptKan(), false, 0},
        {Patterns::ptPass1(), true, 44},  {Patterns::ptPass2(), true, 44},
        {Patterns::ptGer1(), true, 36},   {Patterns::ptGer2(), true, 36},
        {Patterns::ptBel1(), true, 30},   {Patterns::ptBel2(), true, 30},
        {Patterns::ptBel3(), true, 30},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.p.patternType == TPatternType::StaticPattern, c.isStatic);
        EXPECT_EQ(c.p.spLength, c.length);
        for (int i = c.length; i < Pattern::MaxLength; ++i)
            EXPECT_EQ(c.p.spMasks[i], 0);
    }
    EXPECT_EQ(Patterns::ptName().dpMask, 20);
    EXPECT_EQ(Patterns::ptNumber().dpMask, 1);
    EXPECT_EQ(Patterns::ptKan().dpMask, 55);
}

TEST(PatternScore, ScoresOfPrintedFieldShapes)
{
    struct Case {
        const Pattern &p;
        QString text;
        int distance;
        double score;
    };
    const Case cases[] = {
        {Patterns::ptDate(), QStringLiteral("12.05.1990"), 0, 1.0},
        {Patterns::ptDate(), QStringLiteral("12/05/1990"), 2, 0.64},
        {Patterns::ptDate(), QStringLiteral("12.05.90"), 2, 0.5625},
        {Patterns::ptTCNo(), QStringLiteral("12345678901"), 0, 1.0},
        {Patterns::ptSeri(), QStringLiteral("A12"), 0, 1.0},
        {Patterns::ptSeri(), QStringLiteral("A123"), 1, 0.5625},
        // Far more distance than characters: the score stops at 0.
        {Patterns::ptTCNo(), QStringLiteral("x"), 11, 0.0},
        {Patterns::ptTCNo(), QString(), 11, 0.0},
        {Patterns::ptName(), QStringLiteral("AHMET YILMAZ"), 0, 1.0},
        // Each Turkish capital is outside A-Z and costs its share.
        {Patterns::ptName(), QStringLiteral("ŞAHİN"), 2, 0.36},
        {Patterns::ptName(), QStringLiteral("ÇÖĞÜ"), 4, 0.0},
        {Patterns::ptName(), QStringLiteral("Ahmet"), 4, 0.04},
        {Patterns::ptNumber(), QStringLiteral("12a4"), 1, 0.5625},
        {Patterns::ptKan(), QStringLiteral("0 Rh+"), 1, 0.64},
        {Patterns::ptPass1(), QStringLiteral("P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<"), 0,
         1.0},
        {Patterns::ptPass2(), QStringLiteral("0070070071HRV8212258F1407019<<<<<<<<<<<<<<06"), 0,
         1.0},
        // Positions 29-30 take only digits or "<": letters there cost.
        {Patterns::ptPass2(), QStringLiteral("L898902C36UTO7408122F1204159ZE184226B<<<<<10"), 2,
         (42.0 / 44) * (42.0 / 44)},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(PatternDistance(c.p, c.text), c.distance) << c.text.toStdString();
        EXPECT_DOUBLE_EQ(PatternScore(c.p, c.text), c.score) << c.text.toStdString();
    }
}
