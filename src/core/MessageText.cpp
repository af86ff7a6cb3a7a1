#include "core/MessageText.h"

QString MessageText::oneLine(const QString &text, int maxChars)
{
    // Look at no more than needed: the text may be megabytes long.
    QString line = text.left(maxChars + 1);
    for (QChar &c : line)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    if (text.size() <= maxChars)
        return line;
    return line.left(maxChars) + QStringLiteral("…");
}
