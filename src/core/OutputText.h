#pragma once

#include <QString>

/// Stored values made safe to print. A record's text comes from a scan, a
/// clerk or another program writing the same table: it may hold control
/// characters (NUL, ESC, BEL) or right-to-left marks that would drive the
/// administrator's terminal, cut a line, or turn a spreadsheet cell into a
/// formula.
class OutputText
{
public:
    /// For a terminal or a tab-separated line: control characters (tab and
    /// line breaks included) and direction marks shown as "<U+001B>".
    static QString forTerminal(const QString &text);
    /// One CSV cell: quoted when it holds a comma, a quote or a line break;
    /// other control characters and direction marks shown as "<U+0000>"; a
    /// cell a spreadsheet would take for a formula (starting with "=", "+",
    /// "-", "@", a tab or a carriage return) starts with "'".
    static QString csvCell(const QString &text);

private:
    static bool isHidden(char16_t c);
    static QString shown(const QString &text, bool keepLineBreaks);
};
