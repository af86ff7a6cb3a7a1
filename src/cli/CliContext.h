#pragma once

#include "core/AppContext.h"
#include "core/AppValues.h"
#include "cli/CliPrompts.h"
#include "cli/CliStatus.h"
#include "core/IdentityForm.h"
#include "core/SystemClock.h"

/// What the window owns, for one run of a command: the identity form, the
/// values read at creation and the seams to the user.
class CliContext
{
public:
    explicit CliContext(bool answerYes = false, bool verbose = false);
    ~CliContext();
    CliContext(const CliContext &) = delete;
    CliContext &operator=(const CliContext &) = delete;

    AppContext context();
    IdentityForm &form() { return m_form; }
    AppValues &values() { return m_values; }
    CliPrompts &prompts() { return m_prompts; }
    CliStatus &status() { return m_status; }
    const Clock &clock() const { return m_clock; }

private:
    IdentityForm m_form;
    SystemClock m_clock;
    CliPrompts m_prompts;
    CliStatus m_status;
    AppValues m_values;
};
