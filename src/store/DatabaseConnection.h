#pragma once

#include "store/ConnectionString.h"
#include "store/SqlDialect.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>
#include <QString>

/// One database named by a connection string, opened through Qt SQL under a
/// connection name of its own:
/// - "Provider=SQLite;Data Source=PATH": the embedded file (a relative path is
///   taken in the home folder), created with its folder when missing (but not
///   a name with non-ASCII letters beside other databases: see open()), in WAL
///   mode with a busy timeout so that other processes may use it at once;
/// - "Provider=PostgreSQL;Server=…;Port=…;Database=…;User ID=…;Password=…"
///   (optional "Schema=" sets the search path);
/// - SQL Server: "Provider=SQLOLEDB.1|MSOLEDBSQL|SQLNCLI11;Data Source=host[,port];
///   Initial Catalog=…;User ID=…;Password=…" mapped to FreeTDS ODBC, or a raw
///   ODBC string "Driver={…};…" passed through.
/// Access strings are refused. No message of this class shows a password.
/// "Connect Timeout=N" (or "Connection Timeout=N") gives a server N seconds
/// to log in and to answer (kDefaultTimeoutSeconds when absent); the whole
/// log-in to a SQL Server ends within that time, whatever its driver does.
class DatabaseConnection
{
public:
    static constexpr int kDefaultTimeoutSeconds = 10;
    /// What open() does when the embedded file is missing: create it (the
    /// desk's own identity database) or refuse naming it (another program's
    /// database, such as the hotel system's, is never made here).
    enum class Missing { Create, Refuse };

    /// Raises EException for a string that names no usable database.
    explicit DatabaseConnection(const QString &connectionString, Missing missing = Missing::Create);
    ~DatabaseConnection();
    DatabaseConnection(const DatabaseConnection &) = delete;
    DatabaseConnection &operator=(const DatabaseConnection &) = delete;

    /// Opens when closed; raises EException with the driver's message, and
    /// for a missing embedded file whose name holds non-ASCII letters when its
    /// folder already holds databases (a respelled name, not a new desk).
    void open();
    void close();
    bool isOpen() const;
    QSqlDatabase database() const;
    const SqlDialect &dialect() const { return m_dialect; }
    const QString &connectionString() const { return m_text; }
    /// Seconds a server is given to log in and to answer.
    int timeoutSeconds() const;
    /// The embedded file's absolute path; empty for a server.
    QString filePath() const;

    /// Runs one statement without rows; raises EException on failure.
    void execute(const QString &statement);
    /// Runs one statement with its values bound in order, rows read forward
    /// only; raises EException on failure.
    QSqlQuery run(const QString &statement, const QVariantList &values);
    /// A driver error made safe to show: the password never appears.
    QString safeMessage(const QString &text) const;

    /// The FreeTDS ODBC string for an OLE DB SQL Server string. A source
    /// naming an instance ("HOST\\SQLEXPRESS") without ",port" gets no port,
    /// so that FreeTDS looks the instance's port up.
    static QString odbcStringFor(const ConnectionString &connection);
    /// What to add to a failed opening's message when the string asks for a
    /// Windows log-in (Integrated Security=SSPI), which cannot work here.
    static QString windowsLoginNote(const ConnectionString &connection);
    /// The file an embedded string names, relative paths taken in the home folder.
    static QString embeddedPath(const ConnectionString &connection);

private:
    void configure();
    void prepareEmbedded();
    void openServer();
    static QString rawOdbcString(const ConnectionString &connection);
    void refuseRespelledFile() const;
    void createPrivateFile() const;

    QString m_text;
    ConnectionString m_connection;
    SqlDialect m_dialect;
    QString m_name;
    Missing m_missing;
    QString m_odbc; ///< the ODBC string a SQL Server log-in uses
};
