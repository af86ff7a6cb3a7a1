#pragma once

#include "core/UserPrompts.h"

#include <QQueue>
#include <QStringList>

#include <optional>

/// Answers questions from a script. A question the test did not expect (no
/// answer queued) fails the test and answers No.
class ScriptedPrompts : public UserPrompts
{
public:
    /// Queues the answer to the next question.
    ScriptedPrompts &answer(bool yes);
    /// Queues Enter: the next question gets its default answer (Yes for
    /// askYesNo, No for askYesNoDefaultNo).
    ScriptedPrompts &pressEnter();

    bool askYesNo(const QString &text) override;
    bool askYesNoDefaultNo(const QString &text) override;
    void showMessage(const QString &text) override { messages.append(text); }
    void showError(const QString &text) override { errors.append(text); }
    void showWarning(const QString &text) override { warnings.append(text); }

    QStringList questions;
    /// The questions that were asked with "No" as their default.
    QStringList defaultNo;
    QStringList messages;
    QStringList errors;
    QStringList warnings;
    int pendingAnswers() const { return m_answers.size(); }

private:
    bool ask(const QString &text, bool defaultAnswer);

    QQueue<std::optional<bool>> m_answers; // empty: Enter
};
