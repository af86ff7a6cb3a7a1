#include "UseCountCheck.h"

#include <gtest/gtest.h>

// Counts what the test under way added beyond what it announced.
class UseCountListener : public ::testing::EmptyTestEventListener
{
public:
    explicit UseCountListener(UseCountCheck &check) : m_check(check) {}
    void OnTestStart(const ::testing::TestInfo &) override
    {
        m_check.m_before = m_check.m_counter();
        m_check.m_expected = 0;
    }
    void OnTestEnd(const ::testing::TestInfo &info) override
    {
        const int uses = m_check.m_counter() - m_check.m_before - m_check.m_expected;
        if (uses <= 0) // fewer than announced: the test's own checks say so
            return;
        m_check.m_unexpected += uses;
        if (!m_check.m_offenders.isEmpty())
            m_check.m_offenders += QStringLiteral(", ");
        m_check.m_offenders += QString::fromUtf8(info.test_suite_name()) + QLatin1Char('.') +
                               QString::fromUtf8(info.name());
    }

private:
    UseCountCheck &m_check;
};

// Fails the run at its end, so that one report names every offender.
class UseCountEnvironment : public ::testing::Environment
{
public:
    explicit UseCountEnvironment(UseCountCheck &check) : m_check(check) {}
    void TearDown() override
    {
        EXPECT_EQ(m_check.m_unexpected, 0)
            << m_check.m_what.toStdString() << " used in: " << m_check.m_offenders.toStdString();
    }

private:
    UseCountCheck &m_check;
};

UseCountCheck &UseCountCheck::install(Counter counter, const QString &what)
{
    auto *check = new UseCountCheck; // lives as long as the test program
    check->m_counter = counter;
    check->m_what = what;
    ::testing::UnitTest::GetInstance()->listeners().Append(new UseCountListener(*check));
    ::testing::AddGlobalTestEnvironment(new UseCountEnvironment(*check));
    return *check;
}

void UseCountCheck::expect(int count)
{
    m_expected += count;
}
