#pragma once

#include <QDate>
#include <QString>

#include <optional>

/// Dates as the program shows and reads them: day, month and four-digit year
/// joined by the configured separator, whatever the system locale.
class DateText
{
public:
    /// "07.05.2011" with separator ".".
    static QString format(const QDate &date, const QString &separator);
    /// Accepts d<sep>m<sep>yyyy (one or two digits for day and month) and
    /// YYYY-MM-DD; an impossible date (31.02.2011) gives nothing.
    static std::optional<QDate> parse(const QString &text, const QString &separator);
};
