#include "FormNameCheck.h"

#include "core/IdentityForm.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

int expected = 0;   // announced by the test under way
int unexpected = 0; // over the whole run

// Names the tests during which the count grew unannounced.
class FormNameListener : public ::testing::EmptyTestEventListener
{
public:
    void OnTestStart(const ::testing::TestInfo &) override
    {
        m_before = IdentityForm::unknownNameUses();
        expected = 0;
    }
    void OnTestEnd(const ::testing::TestInfo &info) override
    {
        const int uses = IdentityForm::unknownNameUses() - m_before - expected;
        if (uses <= 0) // fewer than announced: the test's own checks say so
            return;
        unexpected += uses;
        offenders().append(QString::fromUtf8(info.test_suite_name()) + QLatin1Char('.') +
                           QString::fromUtf8(info.name()));
    }
    static QStringList &offenders()
    {
        static QStringList list;
        return list;
    }

private:
    int m_before = 0;
};

// Fails the run at its end, so that one report names every offender.
class FormNameEnvironment : public ::testing::Environment
{
public:
    void TearDown() override
    {
        EXPECT_EQ(unexpected, 0)
            << "unknown identity box names used in: "
            << FormNameListener::offenders().join(QStringLiteral(", ")).toStdString();
    }
};

} // namespace

void installFormNameCheck()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new FormNameListener);
    ::testing::AddGlobalTestEnvironment(new FormNameEnvironment);
}

void expectUnknownFormNames(int count)
{
    expected += count;
}
