#include "ScriptedPrompts.h"

#include <gtest/gtest.h>

ScriptedPrompts &ScriptedPrompts::answer(bool yes)
{
    m_answers.enqueue(yes);
    return *this;
}

ScriptedPrompts &ScriptedPrompts::pressEnter()
{
    m_answers.enqueue(std::nullopt);
    return *this;
}

bool ScriptedPrompts::askYesNo(const QString &text)
{
    return ask(text, true);
}

bool ScriptedPrompts::askYesNoDefaultNo(const QString &text)
{
    defaultNo.append(text);
    return ask(text, false);
}

bool ScriptedPrompts::ask(const QString &text, bool defaultAnswer)
{
    questions.append(text);
    if (m_answers.isEmpty()) {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return false;
    }
    return m_answers.dequeue().value_or(defaultAnswer);
}
