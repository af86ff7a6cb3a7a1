#include "cli/CliArguments.h"

CliArguments::CliArguments(const QStringList &arguments, const QStringList &withValue,
                           const QStringList &flags)
{
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        if (a == QLatin1String("--")) {
            m_positional.append(arguments.mid(i + 1));
            return;
        }
        if (!a.startsWith(QLatin1String("--"))) {
            m_positional.append(a);
        } else if (flags.contains(a)) {
            m_flags.append(a);
        } else if (withValue.contains(a)) {
            if (i + 1 >= arguments.size()) {
                m_error = QStringLiteral("%1 needs a value").arg(a);
                return;
            }
            m_values.append({a, arguments[++i]});
        } else {
            m_error = QStringLiteral("unknown option %1").arg(a);
            return;
        }
    }
}

std::optional<QString> CliArguments::value(const QString &name) const
{
    for (auto it = m_values.crbegin(); it != m_values.crend(); ++it)
        if (it->first == name)
            return it->second;
    return std::nullopt;
}
