#include "core/DateText.h"

#include <QRegularExpression>

QString DateText::format(const QDate &date, const QString &separator)
{
    const auto twoDigits = [](int n) {
        return QString::number(n).rightJustified(2, QLatin1Char('0'));
    };
    return twoDigits(date.day()) + separator + twoDigits(date.month()) + separator +
           QString::number(date.year()).rightJustified(4, QLatin1Char('0'));
}

std::optional<QDate> DateText::parse(const QString &text, const QString &separator)
{
    const QString trimmed = text.trimmed();
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    if (const auto m = iso.match(trimmed); m.hasMatch()) {
        const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
    }
    if (separator.isEmpty())
        return std::nullopt;
    const QStringList parts = trimmed.split(separator);
    if (parts.size() != 3)
        return std::nullopt;
    static const QRegularExpression digits(QStringLiteral("^\\d{1,4}$"));
    for (const QString &p : parts)
        if (!digits.match(p).hasMatch())
            return std::nullopt;
    if (parts[2].size() != 4 || parts[0].size() > 2 || parts[1].size() > 2)
        return std::nullopt;
    const QDate d(parts[2].toInt(), parts[1].toInt(), parts[0].toInt());
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}
