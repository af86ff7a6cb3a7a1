#pragma once

#include "UserPrompts.h"

#include <QQueue>
#include <QStringList>

/// Answers questions from a script. A question the test did not expect (no
/// answer queued) fails the test and answers No.
class ScriptedPrompts : public UserPrompts
{
public:
    /// Queues the answer to the next question.
    ScriptedPrompts &answer(bool yes);

    bool askYesNo(const QString &text) override;
    void showMessage(const QString &text) override { messages.append(text); }
    void showError(const QString &text) override { errors.append(text); }
    void showWarning(const QString &text) override { warnings.append(text); }

    QStringList questions;
    QStringList messages;
    QStringList errors;
    QStringList warnings;
    int pendingAnswers() const { return m_answers.size(); }

private:
    QQueue<bool> m_answers;
};
