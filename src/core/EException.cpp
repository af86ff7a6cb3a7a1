#include "core/EException.h"

#include "core/UserPrompts.h"

EException::EException(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8())
{
}

void RaiseError(const QString &text)
{
    throw EException(text);
}

void RunShowingError(UserPrompts &prompts, const std::function<void()> &command)
{
    try {
        command();
    } catch (const EException &e) {
        prompts.showError(e.message());
    }
}
