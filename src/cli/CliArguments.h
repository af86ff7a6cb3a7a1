#pragma once

#include <QStringList>

#include <optional>

/// Options of one command: "--name value" pairs, bare "--flag"s and the
/// positional rest, checked against what the command accepts. "--" ends the
/// options: everything after it is positional (a file named "--json" too).
class CliArguments
{
public:
    /// `withValue`: options that take a value; `flags`: those that do not.
    CliArguments(const QStringList &arguments, const QStringList &withValue,
                 const QStringList &flags);

    bool ok() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    bool flag(const QString &name) const { return m_flags.contains(name); }
    std::optional<QString> value(const QString &name) const;
    const QStringList &positional() const { return m_positional; }

private:
    QStringList m_flags;
    QList<QPair<QString, QString>> m_values;
    QStringList m_positional;
    QString m_error;
};
