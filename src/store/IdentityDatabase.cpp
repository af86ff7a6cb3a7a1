#include "store/IdentityDatabase.h"

#include "store/ConnectionSettings.h"
#include "core/EException.h"
#include "core/HomeFolder.h"
#include "store/KimlikSchema.h"
#include "core/Settings.h"
#include "core/UserPrompts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

IdentityDatabase::IdentityDatabase(SecretStore *secrets) : m_secrets(secrets) {}

IdentityDatabase::~IdentityDatabase() = default;

QString IdentityDatabase::defaultConnectionString()
{
    return QStringLiteral("Provider=SQLite;Data Source=") +
           HomeFolder::file(QStringLiteral("db/NOVRAKIMLIK.db"));
}

QString IdentityDatabase::connectionStringFromSettings() const
{
    return ConnectionSettings::read(Setting::IdentityConnectionString, defaultConnectionString(),
                                    m_secrets);
}

SqlDialect IdentityDatabase::dialect() const
{
    return SqlDialect::forConnection(ConnectionString::parse(connectionStringFromSettings()));
}

DatabaseConnection &IdentityDatabase::connection()
{
    const QString path = Settings::filePath();
    const QFileInfo settings(path);
    const bool unchanged = m_connection && path == m_settingsPath && settings.exists() &&
                           settings.lastModified() == m_settingsStamp &&
                           settings.size() == m_settingsSize;
    if (!unchanged) {
        const QString text = connectionStringFromSettings();
        const QFileInfo after(path);
        m_settingsPath = path;
        m_settingsStamp = after.lastModified();
        m_settingsSize = after.size();
        if (!m_connection || m_connection->connectionString() != text) {
            m_connection.reset();
            m_connection = std::make_unique<DatabaseConnection>(text);
        }
    }
    if (!m_connection->isOpen()) {
        m_connection->open();
        createTableIfMissing(*m_connection);
        widenTextColumns(*m_connection);
    }
    return *m_connection;
}

void IdentityDatabase::close()
{
    if (m_connection)
        m_connection->close();
}

void IdentityDatabase::createTableIfMissing(DatabaseConnection &connection)
{
    QSqlQuery probe(connection.database());
    if (probe.exec(QStringLiteral("SELECT 1 FROM KIMLIK WHERE 1=0")))
        return;
    const SqlDialect &dialect = connection.dialect();
    connection.execute(dialect.createTableStatement());
    for (const QString &statement : dialect.createIndexStatements())
        connection.execute(statement);
}

void IdentityDatabase::widenTextColumns(DatabaseConnection &connection)
{
    // A table made by an older version holds shorter text columns than the
    // ones declared now; a server would refuse (or cut) a longer name.
    const QString statement = connection.dialect().columnSizesStatement();
    if (statement.isEmpty())
        return;
    QStringList narrow;
    {
        QSqlQuery sizes(connection.database());
        if (!sizes.exec(statement))
            return;
        while (sizes.next()) {
            const KimlikColumn *column = KimlikSchema::find(sizes.value(0).toString());
            if (column && column->kind == ColumnKind::Text && sizes.value(1).toInt() < column->size)
                narrow.append(column->name);
        }
    }
    for (const QString &name : std::as_const(narrow)) {
        try {
            connection.execute(
                connection.dialect().widenColumnStatement(*KimlikSchema::find(name)));
        } catch (const EException &) {
            // Not allowed on this server: a longer value is refused by it, not cut.
        }
    }
}

void IdentityDatabase::runOneTimeColumnFix()
{
    if (Settings::text(Setting::ColumnFixDone) != QLatin1String("0"))
        return;
    DatabaseConnection &db = connection();
    db.execute(db.dialect().columnFixStatement());
    Settings::write(Setting::ColumnFixDone, QStringLiteral("1"));
}

QStringList IdentityDatabase::missingColumns()
{
    DatabaseConnection &db = connection();
    QSqlQuery probe(db.database());
    if (!probe.exec(QStringLiteral("SELECT * FROM KIMLIK WHERE 1=0")))
        RaiseError(db.safeMessage(probe.lastError().text()));
    const QSqlRecord present = probe.record();
    QStringList missing;
    for (const KimlikColumn &column : KimlikSchema::columns())
        if (present.indexOf(column.name) < 0)
            missing.append(column.name);
    return missing;
}

QStringList IdentityDatabase::alterTable(UserPrompts &prompts)
{
    QStringList missing;
    QStringList statements;
    try {
        missing = missingColumns();
    } catch (const EException &) {
        prompts.showMessage(
            QCoreApplication::translate("IdentityDatabase", "Alter table yapılamadı !"));
        return statements;
    }
    DatabaseConnection &db = connection();
    for (const QString &name : std::as_const(missing)) {
        const std::optional<QString> type = db.dialect().upgradeType(*KimlikSchema::find(name));
        if (!type) {
            prompts.showMessage(QCoreApplication::translate(
                                    "IdentityDatabase", "Bu Alan Tipi Bulunamadı; Field Name :") +
                                name);
            continue;
        }
        statements.append(db.dialect().addColumnStatement(QStringLiteral("KIMLIK"), name, *type));
        db.execute(statements.last());
    }
    return statements;
}
