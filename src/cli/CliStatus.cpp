#include "cli/CliStatus.h"

#include "cli/CliIo.h"

void CliStatus::showStatus(const QString &text)
{
    m_last = text;
    if (m_verbose && !text.isEmpty())
        CliIo::err(text);
}
