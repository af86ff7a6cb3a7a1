#include "EException.h"

EException::EException(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8())
{
}

void RaiseError(const QString &text)
{
    throw EException(text);
}
