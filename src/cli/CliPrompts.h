#pragma once

#include "core/UserPrompts.h"

/// Questions answered by the command line: Yes only with --yes, messages to stderr.
class CliPrompts : public UserPrompts
{
public:
    explicit CliPrompts(bool answerYes = false) : m_answerYes(answerYes) {}

    bool askYesNo(const QString &text) override;
    void showMessage(const QString &text) override;
    void showError(const QString &text) override;
    void showWarning(const QString &text) override;

private:
    bool m_answerYes;
};
