#pragma once

#include "store/KimlikSchema.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

class ConnectionString;

/// The SQL forms that differ between the databases the store runs on. The
/// embedded database follows the file-database rules (it is backed up, its
/// schema upgrade adds every kind but the counter); the servers follow the
/// server rules (no automatic backup), each in its own SQL.
class SqlDialect
{
public:
    enum Kind { Embedded, PostgreSql, SqlServer };

    explicit SqlDialect(Kind kind = Embedded) : m_kind(kind) {}
    /// The dialect a connection string names. Access (Jet/ACE) strings and
    /// unknown providers raise EException with a message that says what to do.
    static SqlDialect forConnection(const ConnectionString &connection);

    Kind kind() const { return m_kind; }
    /// The file-database rules apply only to the embedded database.
    bool isServer() const { return m_kind != Embedded; }
    QString name() const;

    /// Condition (with its leading AND) that leaves out rows marked deleted;
    /// a row whose mark was never set counts as not deleted.
    QString notDeletedFilter() const;
    /// "COLUMN LIKE ? ESCAPE '!'", case-insensitive at least for ASCII: for
    /// numbers, where a Turkish fold would part "i" from "I".
    QString containsCondition(const QString &column) const;
    /// The same for names and rooms: both sides in the Turkish case fold
    /// (TurkishCase), so "öztürk" finds ÖZTÜRK and "ismail" İSMAİL. Only the
    /// named column is wrapped, so an index on the date still serves the list.
    QString foldedLikeCondition(const QString &column) const;
    /// `text` as a literal part of a pattern for the conditions above: "%",
    /// "_", the escape "!" and, on SQL Server, "[" stand for themselves.
    QString likeLiteral(const QString &text) const;
    /// Column type for the schema upgrade; none for a kind the dialect cannot add.
    std::optional<QString> upgradeType(const KimlikColumn &column) const;
    QString addColumnStatement(const QString &table, const QString &column,
                               const QString &type) const;
    QString createTableStatement() const;
    QStringList createIndexStatements() const;
    /// The one-time change of AKTARILDI to an integer column.
    QString columnFixStatement() const;
    /// Condition (no leading AND) true for the rows marked deleted.
    QString deletedCondition() const;
    /// Creates KIMLIK_SILINEN (KIMLIKID, SILINMEZAMANI), the moment each row
    /// was first seen marked deleted, when it is missing.
    QString createDeletionStampsStatement() const;
    /// The server's text columns of KIMLIK with their sizes (name, size);
    /// empty for SQLite, which holds text of any length.
    QString columnSizesStatement() const;
    /// Widens a text column of an existing table to its declared size.
    QString widenColumnStatement(const KimlikColumn &column) const;
    /// The list of image files due for removal (FilesDue).
    QString createFilesDueStatement() const;
    /// Sets every never-set deleted mark to "not deleted".
    QString repairDeletedStatement() const;
    /// "SELECT columns FROM KIMLIK rest" returning at most `limit` rows.
    QString limitedSelect(const QString &columns, const QString &rest, int limit) const;
    /// INSERT with `columns` as placeholders that yields the new KIMLIKID as its one row.
    QString insertStatement(const QStringList &columns) const;

    /// How a date-time is bound: SQLite keeps "YYYY-MM-DD HH:MM:SS" text.
    QVariant dateTimeValue(const QDateTime &value) const;
    QVariant boolValue(bool value) const;

private:
    QString columnDefinition(const KimlikColumn &column) const;

    Kind m_kind;
};

/// Reads a stored date-time whatever form the driver hands it in.
std::optional<QDateTime> storedDateTime(const QVariant &value);
