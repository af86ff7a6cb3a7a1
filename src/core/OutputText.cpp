#include "core/OutputText.h"

bool OutputText::isHidden(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

QString OutputText::shown(const QString &text, bool keepLineBreaks)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!isHidden(u) || (keepLineBreaks && (u == u'\n' || u == u'\r' || u == u'\t')))
            result.append(c);
        else
            result.append(QStringLiteral("<U+%1>").arg(int(u), 4, 16, QLatin1Char('0')).toUpper());
    }
    return result;
}

QString OutputText::forTerminal(const QString &text)
{
    return shown(text, false);
}

QString OutputText::csvCell(const QString &text)
{
    QString cell = shown(text, true);
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!cell.isEmpty() && formulaStarts.contains(cell.front()))
        cell.prepend(QLatin1Char('\''));
    if (!cell.contains(QLatin1Char(',')) && !cell.contains(QLatin1Char('"')) &&
        !cell.contains(QLatin1Char('\n')) && !cell.contains(QLatin1Char('\r')) &&
        !cell.startsWith(QLatin1Char('\'')))
        return cell;
    cell.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + cell + QLatin1Char('"');
}
