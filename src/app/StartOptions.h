#pragma once

#include <optional>

/// The options the program answers without opening its window: --help and
/// --version are printed and the program ends, before any display, home
/// folder or database is touched, so they work over ssh and in scripts.
class StartOptions
{
public:
    /// The exit code when an option was answered; none when the program
    /// should start as usual. Arguments after "--" are file names.
    static std::optional<int> answer(int argc, char **argv);
    /// What --help prints.
    static const char *helpText();
};
