#pragma once

class Clock;
class IdentityForm;
class StatusSink;
class UserPrompts;
struct AppValues;

/// What every subsystem's logic is handed by the window or the command-line
/// tool: the identity form, the process-wide values and the seams to the user.
struct AppContext {
    IdentityForm &form;
    AppValues &values;
    UserPrompts &prompts;
    StatusSink &status;
    const Clock &clock;
};
