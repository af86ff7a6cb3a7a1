#include "core/DateText.h"

#include <gtest/gtest.h>

TEST(DateText, ParsesTheProgramsFormAndRefusesImpossibleDates)
{
    struct Case {
        const char *text;
        const char *separator;
        QDate expected; // null: refused
    };
    const Case cases[] = {
        {"07.05.2011", ".", QDate(2011, 5, 7)},
        {"7.5.2011", ".", QDate(2011, 5, 7)},
        {"29/02/2012", "/", QDate(2012, 2, 29)},
        {"2011-05-07", ".", QDate(2011, 5, 7)},
        {"31.02.2011", ".", QDate()},
        {"29.02.2011", ".", QDate()},
        {"07.05.11", ".", QDate()},
        {"07/05/2011", ".", QDate()},
        {"", ".", QDate()},
        {"aa.bb.cccc", ".", QDate()},
    };
    for (const Case &c : cases) {
        const auto parsed =
            DateText::parse(QString::fromLatin1(c.text), QString::fromLatin1(c.separator));
        EXPECT_EQ(parsed.value_or(QDate()), c.expected) << c.text;
    }
    EXPECT_EQ(DateText::format(QDate(2011, 5, 7), QStringLiteral(".")),
              QStringLiteral("07.05.2011"));
}
