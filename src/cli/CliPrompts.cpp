#include "cli/CliPrompts.h"

#include "cli/CliIo.h"

bool CliPrompts::askYesNo(const QString &text)
{
    CliIo::err(text + (m_answerYes ? QStringLiteral(" -> Yes (--yes)") : QStringLiteral(" -> No")));
    return m_answerYes;
}

void CliPrompts::showMessage(const QString &text)
{
    CliIo::err(text);
}
void CliPrompts::showError(const QString &text)
{
    CliIo::err(QStringLiteral("error: ") + text);
}
void CliPrompts::showWarning(const QString &text)
{
    CliIo::err(QStringLiteral("warning: ") + text);
}
