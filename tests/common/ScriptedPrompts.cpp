#include "ScriptedPrompts.h"

#include <gtest/gtest.h>

ScriptedPrompts &ScriptedPrompts::answer(bool yes)
{
    m_answers.enqueue(yes);
    return *this;
}

bool ScriptedPrompts::askYesNo(const QString &text)
{
    questions.append(text);
    if (m_answers.isEmpty()) {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return false;
    }
    return m_answers.dequeue();
}
