#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QTextStream;

/// One subcommand of vesikon-cli. `run` gets the arguments after the
/// command's name and returns the exit code: 0 done, 1 a document or input
/// could not be read (message on stderr), 2 bad usage.
struct CliCommand {
    QString name;
    QString usage;   ///< one line: "words IMAGE"
    QString summary; ///< what it does, for --help
    std::function<int(const QStringList &arguments)> run;
};

/// Exit codes shared by every command.
namespace CliExit {
constexpr int Done = 0;
constexpr int Unreadable = 1;
constexpr int BadUsage = 2;
} // namespace CliExit
