#pragma once

#include <QList>
#include <QPair>
#include <QString>

/// A connection string in the familiar "Key=Value;Key2=Value2" form. Keys
/// compare without regard to case; values may be quoted ("…", '…' or {…}) to
/// hold a ';'. The order of the pairs is kept.
class ConnectionString
{
public:
    ConnectionString() = default;
    static ConnectionString parse(const QString &text);

    bool contains(const QString &key) const;
    QString value(const QString &key) const;
    void setValue(const QString &key, const QString &value);
    void remove(const QString &key);
    const QList<QPair<QString, QString>> &pairs() const { return m_pairs; }

    /// Written back, values quoted where they need it.
    QString toString() const;
    /// The string with any password replaced by "****", for messages.
    QString redacted() const;
    /// `text` with the password of `connection` (if any) replaced by "****":
    /// database drivers may echo parts of the string in their errors.
    static QString scrub(const QString &text, const ConnectionString &connection);

    /// The keys that carry a password in OLE DB, ODBC and PostgreSQL strings.
    static bool isPasswordKey(const QString &key);
    /// The password, under whichever of those keys it stands; empty when none.
    QString password() const;
    /// The same string without any password key.
    ConnectionString withoutPassword() const;

private:
    int indexOf(const QString &key) const;

    QList<QPair<QString, QString>> m_pairs;
};
