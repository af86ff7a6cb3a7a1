#include "recognize/Aligner.h"

#include <gtest/gtest.h>

TEST(ClassMatches, TemplateLettersAcceptTheirClasses)
{
    struct Case {
        char16_t letter;
        const char16_t *accepted;
        const char16_t *rejected;
    };
    const Case cases[] = {
        {u'A', u"<", u"A0a _"},    {u'B', u"09", u"A<a _"}, {u'C', u"0<", u"Aa _"},
        {u'D', u"AZ", u"0<az _Ç"}, {u'E', u"A<", u"0a _"},  {u'F', u"A0", u"<a _"},
        {u'G', u"A0<", u"az _İ."},
    };
    for (const Case &c : cases) {
        for (const char16_t *p = c.accepted; *p; ++p)
            EXPECT_TRUE(ClassMatches(QChar(c.letter), QChar(*p))) << char(c.letter);
        for (const char16_t *p = c.rejected; *p; ++p)
            EXPECT_FALSE(ClassMatches(QChar(c.letter), QChar(*p))) << char(c.letter);
    }
}

TEST(AlignToTemplate, CapitalDigitDigit)
{
    struct Case {
        const char *what;
        QString text;
        QString aligned;
    };
    const Case cases[] = {
        {"correct", QStringLiteral("A12"), QStringLiteral("A12")},
        {"letter lost: free leading gap", QStringLiteral("12"), QStringLiteral("_12")},
        {"extra character in front dropped", QStringLiteral("XA12"), QStringLiteral("A12")},
        {"three digits: the first one goes", QStringLiteral("A123"), QStringLiteral("A23")},
        {"one digit", QStringLiteral("A1"), QStringLiteral("A_1")},
        {"blank between", QStringLiteral("A 12"), QStringLiteral("A12")},
        {"small letter kept on the diagonal", QStringLiteral("a12"), QStringLiteral("a12")},
        {"three digits kept", QStringLiteral("123"), QStringLiteral("123")},
        {"empty", QString(), QStringLiteral("___")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AlignToTemplate(QStringLiteral("DBB"), c.text), c.aligned) << c.what;
    EXPECT_EQ(AlignToTemplate(QString(), QStringLiteral("A12")), QString());
    EXPECT_EQ(AlignToTemplate(QString(), QString()), QString());
}

TEST(AlignToTemplate, ZoneLines)
{
    const QString line1 = QStringLiteral("P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<");
    const QString line2 = QStringLiteral("L898902C36UTO7408122F1204159ZE184226B<<<<<10");
    EXPECT_EQ(AlignToTemplate(MrzTemplates::tplPass1, line1), line1);
    EXPECT_EQ(AlignToTemplate(MrzTemplates::tplPass2, line2), line2);

    // A character lost in the first field: the free leading gap takes it and
    // the characters before the loss move one place right; the rest stays.
    QString lost = line2;
    lost.remove(3, 1);
    const QString aligned = AlignToTemplate(MrzTemplates::tplPass2, lost);
    EXPECT_EQ(aligned, QStringLiteral("_") + lost);
    EXPECT_EQ(aligned.mid(10), line2.mid(10));

    EXPECT_EQ(AlignToTemplate(MrzTemplates::tplGer1, QString()), QString(36, u'_'));
    for (const QString &tpl : {MrzTemplates::tplPass1, MrzTemplates::tplPass2,
                               MrzTemplates::tplGer1, MrzTemplates::tplGer2, MrzTemplates::tplBel1,
                               MrzTemplates::tplBel2, MrzTemplates::tplBel3})
        EXPECT_EQ(AlignToTemplate(tpl, line2 + line1).size(), tpl.size());
}
