#pragma once

#include <QString>

/// Fails the test program when a process-wide count of misuses grew during
/// a test by more than the test announced, naming every such test in one
/// report at the end of the run. Install once in main(), after InitGoogleTest.
class UseCountCheck
{
public:
    using Counter = int (*)();

    /// `what` names the misuse in the report ("unknown identity box names").
    static UseCountCheck &install(Counter counter, const QString &what);
    /// The test under way misuses `count` times on purpose.
    void expect(int count);

private:
    UseCountCheck() = default;
    friend class UseCountListener;
    friend class UseCountEnvironment;

    Counter m_counter = nullptr;
    QString m_what;
    int m_expected = 0;   // announced by the test under way
    int m_unexpected = 0; // over the whole run
    int m_before = 0;
    QString m_offenders;
};
