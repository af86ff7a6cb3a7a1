#include "store/ConnectionString.h"

namespace {

const QString kMask = QStringLiteral("****");

// Reads one value starting at `pos`; quoted values run to their closing
// quote (a doubled quote stands for one), plain ones to the next ';'.
QString readValue(const QString &text, int &pos)
{
    while (pos < text.size() && text[pos] == QLatin1Char(' '))
        ++pos;
    if (pos < text.size()) {
        const QChar open = text[pos];
        QChar close;
        if (open == QLatin1Char('"') || open == QLatin1Char('\''))
            close = open;
        else if (open == QLatin1Char('{'))
            close = QLatin1Char('}');
        if (!close.isNull()) {
            QString value;
            ++pos;
            while (pos < text.size()) {
                if (text[pos] == close) {
                    if (pos + 1 < text.size() && text[pos + 1] == close) {
                        value += close;
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                value += text[pos++];
            }
            // ODBC keeps the braces as part of the value ("Driver={FreeTDS}").
            if (open == QLatin1Char('{'))
                value = QLatin1Char('{') + value + QLatin1Char('}');
            const int semicolon = text.indexOf(QLatin1Char(';'), pos);
            pos = semicolon < 0 ? int(text.size()) : semicolon + 1;
            return value;
        }
    }
    const int semicolon = text.indexOf(QLatin1Char(';'), pos);
    const int end = semicolon < 0 ? int(text.size()) : semicolon;
    const QString value = text.mid(pos, end - pos).trimmed();
    pos = end + 1;
    return value;
}

QString quoted(const QString &value)
{
    if (value.startsWith(QLatin1Char('{')) && value.endsWith(QLatin1Char('}')))
        return value;
    const bool needs = value.contains(QLatin1Char(';')) || value.startsWith(QLatin1Char('"')) ||
                       value.startsWith(QLatin1Char('\'')) || value != value.trimmed();
    if (!needs)
        return value;
    QString doubled = value;
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

} // namespace

ConnectionString ConnectionString::parse(const QString &text)
{
    ConnectionString result;
    int pos = 0;
    while (pos < text.size()) {
        const int eq = text.indexOf(QLatin1Char('='), pos);
        const int semicolon = text.indexOf(QLatin1Char(';'), pos);
        if (eq < 0 || (semicolon >= 0 && semicolon < eq)) {
            // A piece without '=' carries nothing; skip it.
            if (semicolon < 0)
                break;
            pos = semicolon + 1;
            continue;
        }
        const QString key = text.mid(pos, eq - pos).trimmed();
        pos = eq + 1;
        const QString value = readValue(text, pos);
        if (!key.isEmpty())
            result.m_pairs.append({key, value});
    }
    return result;
}

int ConnectionString::indexOf(const QString &key) const
{
    for (int i = 0; i < m_pairs.size(); ++i)
        if (m_pairs[i].first.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool ConnectionString::contains(const QString &key) const
{
    return indexOf(key) >= 0;
}

QString ConnectionString::value(const QString &key) const
{
    const int i = indexOf(key);
    return i < 0 ? QString() : m_pairs[i].second;
}

void ConnectionString::setValue(const QString &key, const QString &value)
{
    const int i = indexOf(key);
    if (i < 0)
        m_pairs.append({key, value});
    else
        m_pairs[i].second = value;
}

void ConnectionString::remove(const QString &key)
{
    for (int i = indexOf(key); i >= 0; i = indexOf(key))
        m_pairs.removeAt(i);
}

QString ConnectionString::toString() const
{
    QStringList parts;
    for (const auto &[key, value] : m_pairs)
        parts.append(key + QLatin1Char('=') + quoted(value));
    return parts.join(QLatin1Char(';'));
}

bool ConnectionString::isPasswordKey(const QString &key)
{
    static const QStringList keys = {QStringLiteral("Password"), QStringLiteral("PWD"),
                                     QStringLiteral("Jet OLEDB:Database Password"),
                                     QStringLiteral("Jet OLEDB:New Database Password")};
    for (const QString &k : keys)
        if (k.compare(key.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString ConnectionString::password() const
{
    for (const auto &[key, value] : m_pairs)
        if (isPasswordKey(key) && !value.isEmpty())
            return value;
    return QString();
}

ConnectionString ConnectionString::withoutPassword() const
{
    ConnectionString result;
    for (const auto &pair : m_pairs)
        if (!isPasswordKey(pair.first))
            result.m_pairs.append(pair);
    return result;
}

QString ConnectionString::redacted() const
{
    ConnectionString copy = *this;
    for (auto &pair : copy.m_pairs)
        if (isPasswordKey(pair.first) && !pair.second.isEmpty())
            pair.second = kMask;
    return copy.toString();
}

QString ConnectionString::scrub(const QString &text, const ConnectionString &connection)
{
    QString result = text;
    for (const auto &[key, value] : connection.m_pairs)
        if (isPasswordKey(key) && !value.isEmpty())
            result.replace(value, kMask);
    return result;
}
