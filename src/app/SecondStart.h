#pragma once

#include <QString>

#include <optional>

class SingleInstance;
class UserPrompts;

/// A start that finds the lock taken: hands its argument to the running
/// copy, or, when the lock's owner is on another machine (a home folder
/// brought over) or no longer runs, offers to take the lock over. Every
/// failure is said to the clerk, not only to a terminal nobody sees.
class SecondStart
{
public:
    /// The exit code when this copy ends here (0 once the running copy has
    /// queued the argument; 1 when it refused it, with the reason on stderr,
    /// or gave no answer within `replyMs`); none when it took the lock over
    /// and goes on as the running copy.
    static std::optional<int> run(SingleInstance &instance, const QString &argument,
                                  UserPrompts &prompts, int waitMs = 15000, int replyMs = 10000);

private:
    static std::optional<int> offerTakeOver(SingleInstance &instance, const QString &question,
                                            UserPrompts &prompts);
};
