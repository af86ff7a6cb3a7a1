#pragma once

#include <QString>

/// Outside text (a file's value, a key) quoted in a message: one line, cut
/// short, so that a huge or many-line value cannot flood a window or a terminal.
class MessageText
{
public:
    static constexpr int kMaxChars = 80;
    static QString oneLine(const QString &text, int maxChars = kMaxChars);
};
