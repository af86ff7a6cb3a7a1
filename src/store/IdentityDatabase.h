#pragma once

#include "store/DatabaseConnection.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>

class SecretStore;
class UserPrompts;

/// The identity database: its connection chosen from the settings at every
/// use (a changed string takes effect at the next use, without a restart),
/// the table KIMLIK created with its indexes when missing, the one-time
/// column fix and the schema upgrade.
class IdentityDatabase
{
public:
    explicit IdentityDatabase(SecretStore *secrets = nullptr);
    ~IdentityDatabase();

    /// "Provider=SQLite;Data Source=<home>/db/NOVRAKIMLIK.db".
    static QString defaultConnectionString();
    /// Reads [Kimlik Veritabani] "Connection String" (a first run writes the
    /// default); the password comes back from the keyring.
    QString connectionStringFromSettings() const;

    /// The open connection of the string in force; raises EException.
    DatabaseConnection &connection();
    /// Dialect of the string in force, without opening anything.
    SqlDialect dialect() const;
    /// Lets go of the database (the backup copies the file afterwards).
    void close();

    /// Runs the one-time change of AKTARILDI unless [Reserved] "Veritabani
    /// Guncellemeleri Yapildi 2" says it ran; the flag becomes "1" only on
    /// success. Raises EException on failure.
    void runOneTimeColumnFix();
    /// Declared columns the table lacks, in declaration order; raises when
    /// the table cannot be read.
    QStringList missingColumns();
    /// Adds every missing column the dialect can add, telling the clerk about
    /// the others; a refused column ends the upgrade with EException.
    /// Returns the statements it ran, in order.
    QStringList alterTable(UserPrompts &prompts);

private:
    void createTableIfMissing(DatabaseConnection &connection);
    static void widenTextColumns(DatabaseConnection &connection);

    SecretStore *m_secrets;
    std::unique_ptr<DatabaseConnection> m_connection;
    // The settings file as it was when the string in force was read: an
    // unchanged file needs no second reading on the next use.
    QString m_settingsPath;
    QDateTime m_settingsStamp;
    qint64 m_settingsSize = -1;
};
