#pragma once

#include <QStringList>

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
    /// The program's arguments (after the program's name) without the "--"
    /// that ends the options: an image named "--help" is passed as "-- --help".
    static QStringList files(const QStringList &arguments);
    /// What --help prints.
    static const char *helpText();
};
