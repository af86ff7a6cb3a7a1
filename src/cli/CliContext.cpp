#include "cli/CliContext.h"

#include "core/SettingsStore.h"

CliContext::CliContext(bool answerYes, bool verbose) : m_prompts(answerYes), m_status(verbose)
{
    SettingsStore::setPrompts(&m_prompts);
    m_values = AppValues::readAtCreation(m_clock);
}

CliContext::~CliContext()
{
    // The settings store must not keep pointing at prompts that are gone.
    SettingsStore::setPrompts(nullptr);
}

AppContext CliContext::context()
{
    return AppContext{m_form, m_values, m_prompts, m_status, m_clock};
}
