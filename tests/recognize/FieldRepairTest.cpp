#include "recognize/FieldRepair.h"
#include "recognize/FieldChecker.h"
#include "core/IdentityForm.h"

#include <gtest/gtest.h>

using namespace FieldRepair;

TEST(FieldRepair, OcrDigitFix)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("l2O4"), QStringLiteral("1204")},
        {QStringLiteral("QOIlZSGB"), QStringLiteral("00112568")},
        {QStringLiteral("1a2"), QStringLiteral("12")},
        {QStringLiteral("1 2 3"), QStringLiteral("123")},
        {QStringLiteral("12/05-1990."), QStringLiteral("12/05-1990.")},
        {QStringLiteral("o1İ2L"), QStringLiteral("12")},
        {QString(), QString()},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(OcrDigitFix(in), out) << in.toStdString();
}

TEST(FieldRepair, BirthDateRepairChain)
{
    struct Case {
        QString recognised;
        QString separator;
        QString result;
    };
    const Case cases[] = {
        {QStringLiteral("12.05.1990"), QStringLiteral("."), QStringLiteral("12.05.1990")},
        {QStringLiteral("12/05/1990"), QStringLiteral("."), QStringLiteral("12.05.1990")},
        {QStringLiteral("l2.O5.199O"), QStringLiteral("."), QStringLiteral("12.05.1990")},
        {QStringLiteral("12051990"), QStringLiteral("-"), QStringLiteral("12-05-1990")},
        {QStringLiteral("12 05 1990"), QStringLiteral("/"), QStringLiteral("12/05/1990")},
        // Seven or nine digits: the date stays as the digit fix left it.
        {QStringLiteral("12/5/1990"), QStringLiteral("."), QStringLiteral("12/5/1990")},
        {QStringLiteral("12.05.19901"), QStringLiteral("."), QStringLiteral("12.05.19901")},
        {QStringLiteral("x"), QStringLiteral("."), QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormatDateDigits(OcrDigitFix(c.recognised), c.separator), c.result)
            << c.recognised.toStdString();
    EXPECT_EQ(FormatDateDigits(QStringLiteral("ab"), QStringLiteral(".")), QStringLiteral("ab"));
}

TEST(FieldRepair, DigitsSeriesAndShapes)
{
    EXPECT_EQ(DigitsOnly(QStringLiteral("1S.3/4-5x")), QStringLiteral("15345"));
    EXPECT_EQ(FixSeri(QStringLiteral("12")), QStringLiteral("_12"));
    EXPECT_EQ(FixSeri(QStringLiteral("123")), QStringLiteral("123"));
    EXPECT_EQ(FixSeri(QStringLiteral("A1")), QStringLiteral("A_1"));
    EXPECT_EQ(FixSeri(QStringLiteral("A 12")), QStringLiteral("A12"));

    EXPECT_TRUE(AllDigits(QString()));
    EXPECT_TRUE(AllDigits(QStringLiteral("0123")));
    EXPECT_FALSE(AllDigits(QStringLiteral(" 123")));
    EXPECT_FALSE(AllDigits(QStringLiteral("12.3")));

    const std::pair<QString, bool> dates[] = {
        {QString(), true},
        {QStringLiteral("12.05.1990"), true},
        {QStringLiteral("99.99.0000"), true},
        {QStringLiteral("12/05/1990"), false},
        {QStringLiteral("12.05.90"), false},
        {QStringLiteral("12.05.1990 "), false},
        {QStringLiteral("1a.05.1990"), false},
        {QStringLiteral(" 2.05.1990"), false},
    };
    for (const auto &[text, valid] : dates)
        EXPECT_EQ(IsValidDate(text), valid) << text.toStdString();
}

TEST(FieldChecker, WarningFollowsTheShapeOfTheSixCheckedBoxes)
{
    IdentityForm form;
    FieldChecker checker(form);
    struct Case {
        const char *box;
        QString text;
        bool warning;
    };
    const Case cases[] = {
        {"EDIT_SERI", QStringLiteral("A12"), false},
        {"EDIT_SERI", QStringLiteral("_12"), true},
        {"EDIT_SERI", QStringLiteral("a12"), true},
        {"EDIT_SERI", QStringLiteral("A123"), true},
        {"EDIT_SERI", QString(), false},
        {"EDIT_SERINO", QStringLiteral("123456"), false},
        {"EDIT_SERINO", QStringLiteral(" 123456"), true},
        {"EDIT_SERINO", QString(), false},
        {"EDIT_DOGUMTARIHI", QStringLiteral("01.02.1990"), false},
        // Another configured separator still gets the warning: the shape
        // check knows only ".".
        {"EDIT_DOGUMTARIHI", QStringLiteral("01/02/1990"), true},
        {"EDIT_DOGUMTARIHI", QString(), false},
        // The right shape, but no such day: the store could not keep it.
        {"EDIT_DOGUMTARIHI", QStringLiteral("31.02.1986"), true},
        {"EDIT_DOGUMTARIHI", QStringLiteral("29.02.1988"), false},
        // The other date boxes need a real date in the program's form.
        {"EDIT_PASS_EXPIRE", QStringLiteral("__.__.20__"), true},
        {"EDIT_PASS_EXPIRE", QStringLiteral("01.07.2030"), false},
        {"EDIT_COUTTARIHI", QStringLiteral("30.02.2026"), true},
        {"EDIT_CITARIHI", QStringLiteral("1.3.2026"), false},
        {"EDIT_NKO_CILTNO", QStringLiteral("12a"), true},
        {"EDIT_NKO_AILESIRANO", QStringLiteral("00017"), false},
        {"EDIT_NKO_AILESIRANO", QStringLiteral("0001-7"), true},
        {"EDIT_NKO_SIRANO", QStringLiteral("x"), true},
        {"EDIT_NKO_SIRANO", QStringLiteral("42"), false},
        // Boxes without a check never warn.
        {"EDIT_TCNO", QStringLiteral("12x"), false},
    };
    for (const Case &c : cases) {
        const QString box = QString::fromLatin1(c.box);
        form.setText(box, c.text);
        EXPECT_EQ(form.warning(box), c.warning) << c.box << " \"" << c.text.toStdString() << "\"";
    }
}
