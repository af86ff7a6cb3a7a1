#pragma once

#include <QString>

#include <exception>
#include <functional>

/// The program's exception: an operation that cannot go on raises it with a
/// message for the clerk; the main loop shows the message and carries on.
class EException : public std::exception
{
public:
    explicit EException(QString message);
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

[[noreturn]] void RaiseError(const QString &text);

class UserPrompts;

/// Runs a clerk's command; an EException it raises is shown as an error and
/// the program carries on.
void RunShowingError(UserPrompts &prompts, const std::function<void()> &command);
