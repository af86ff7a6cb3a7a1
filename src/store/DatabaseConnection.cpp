#include "DatabaseConnection.h"

#include "EException.h"
#include "HomeFolder.h"
#include "PrivateFolder.h"
#include "SqliteTurkishFold.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {

QAtomicInt g_counter;

QString uniqueName()
{
    return QStringLiteral("vesikon-%1").arg(g_counter.fetchAndAddRelaxed(1));
}

// Values in ODBC strings go in braces when they hold a separator.
QString odbcValue(const QString &value)
{
    if (!value.contains(QLatin1Char(';')) && !value.contains(QLatin1Char('}')) &&
        !value.contains(QLatin1Char('{')))
        return value;
    QString escaped = value;
    escaped.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + escaped + QLatin1Char('}');
}

} // namespace

DatabaseConnection::DatabaseConnection(const QString &connectionString)
    : m_text(connectionString), m_connection(ConnectionString::parse(connectionString)),
      m_dialect(SqlDialect::forConnection(m_connection)), m_name(uniqueName())
{
    configure();
}

DatabaseConnection::~DatabaseConnection()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QString DatabaseConnection::embeddedPath(const ConnectionString &connection)
{
    const QString source = connection.value(QStringLiteral("Data Source")).trimmed();
    if (source.isEmpty())
        return QString();
    if (QDir::isAbsolutePath(source))
        return QDir::cleanPath(source);
    return QDir::cleanPath(HomeFolder::file(source));
}

QString DatabaseConnection::odbcStringFor(const ConnectionString &connection)
{
    if (!connection.contains(QStringLiteral("Provider")))
        return connection.toString(); // a raw ODBC string goes as it is
    QString host = connection.value(QStringLiteral("Data Source"));
    if (host.isEmpty())
        host = connection.value(QStringLiteral("Server"));
    // "HOST\\INSTANCE" without a port: FreeTDS asks the server's browser
    // service for the instance's port only when none is given.
    QString port = host.contains(QLatin1Char('\\')) ? QString() : QStringLiteral("1433");
    if (const int comma = host.indexOf(QLatin1Char(',')); comma >= 0) {
        port = host.mid(comma + 1).trimmed();
        host = host.left(comma).trimmed();
        // With a port the instance name has no say, and would confuse the driver.
        host = host.left(host.indexOf(QLatin1Char('\\')));
    }
    QString database = connection.value(QStringLiteral("Initial Catalog"));
    if (database.isEmpty())
        database = connection.value(QStringLiteral("Database"));
    QStringList parts = {QStringLiteral("Driver={FreeTDS}"),
                         QStringLiteral("Server=") + odbcValue(host)};
    if (!port.isEmpty())
        parts.append(QStringLiteral("Port=") + port);
    if (!database.isEmpty())
        parts.append(QStringLiteral("Database=") + odbcValue(database));
    const QString user = connection.value(QStringLiteral("User ID"));
    if (!user.isEmpty())
        parts.append(QStringLiteral("UID=") + odbcValue(user));
    const QString password = connection.password();
    if (!password.isEmpty())
        parts.append(QStringLiteral("PWD=") + odbcValue(password));
    parts.append(QStringLiteral("TDS_Version=7.4"));
    parts.append(QStringLiteral("ClientCharset=UTF-8"));
    return parts.join(QLatin1Char(';'));
}

void DatabaseConnection::configure()
{
    switch (m_dialect.kind()) {
    case SqlDialect::Embedded: {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        const QString path = filePath();
        if (path.isEmpty())
            RaiseError(QStringLiteral("Bağlantı dizesinde veritabanı dosyası (Data Source) yok."));
        db.setDatabaseName(path);
        // Another desk may be writing; wait for it instead of failing at once.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        break;
    }
    case SqlDialect::PostgreSql: {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_name);
        QString host = m_connection.value(QStringLiteral("Server"));
        if (host.isEmpty())
            host = m_connection.value(QStringLiteral("Host"));
        db.setHostName(host);
        bool ok = false;
        const int port = m_connection.value(QStringLiteral("Port")).toInt(&ok);
        if (ok)
            db.setPort(port);
        db.setDatabaseName(m_connection.value(QStringLiteral("Database")));
        db.setUserName(m_connection.value(QStringLiteral("User ID")));
        db.setPassword(m_connection.password());
        const QString schema = m_connection.value(QStringLiteral("Schema"));
        QStringList options = {QStringLiteral("connect_timeout=%1").arg(timeoutSeconds())};
        static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
        if (!schema.isEmpty() && !plainName.match(schema).hasMatch())
            RaiseError(QStringLiteral("Geçersiz şema adı : %1").arg(schema));
        if (!schema.isEmpty())
            options.append(QStringLiteral("options='-c search_path=%1'").arg(schema));
        db.setConnectOptions(options.join(QLatin1Char(';')));
        break;
    }
    case SqlDialect::SqlServer: {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), m_name);
        // FreeTDS's "Timeout" is its query time-out; the attributes below
        // bound the log-in. Without them a server that takes the connection
        // and never answers holds the desk for ever (the window opens the
        // database at start).
        QString odbc = odbcStringFor(m_connection);
        if (!ConnectionString::parse(odbc).contains(QStringLiteral("Timeout"))) {
            while (odbc.endsWith(QLatin1Char(';')))
                odbc.chop(1);
            odbc += QStringLiteral(";Timeout=%1").arg(timeoutSeconds());
        }
        db.setDatabaseName(odbc);
        db.setConnectOptions(
            QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%1")
                .arg(timeoutSeconds()));
        break;
    }
    }
}

int DatabaseConnection::timeoutSeconds() const
{
    for (const QString &key :
         {QStringLiteral("Connect Timeout"), QStringLiteral("Connection Timeout")}) {
        bool ok = false;
        const int seconds = m_connection.value(key).trimmed().toInt(&ok);
        if (ok && seconds > 0)
            return seconds;
    }
    return kDefaultTimeoutSeconds;
}

QString DatabaseConnection::filePath() const
{
    return m_dialect.kind() == SqlDialect::Embedded ? embeddedPath(m_connection) : QString();
}

QSqlDatabase DatabaseConnection::database() const
{
    return QSqlDatabase::database(m_name, false);
}

bool DatabaseConnection::isOpen() const
{
    return database().isOpen();
}

void DatabaseConnection::open()
{
    QSqlDatabase db = database();
    if (db.isOpen())
        return;
    if (m_dialect.kind() == SqlDialect::Embedded) {
        refuseRespelledFile();
        createPrivateFile();
    }
    if (!db.open())
        RaiseError(safeMessage(QStringLiteral("Veritabanı açılamadı (%1) : %2")
                                   .arg(m_dialect.name(), db.lastError().text())) +
                   windowsLoginNote(m_connection));
    if (m_dialect.kind() == SqlDialect::Embedded)
        prepareEmbedded();
}

void DatabaseConnection::refuseRespelledFile() const
{
    // A name with Turkish letters that is missing beside other databases is
    // most likely the desk's own file spelled anew by a settings file read in
    // the wrong code page: a new empty file would make every record seem gone.
    const QFileInfo file(filePath());
    if (file.exists())
        return;
    const QString name = file.fileName();
    const bool plain =
        std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (plain)
        return;
    const QStringList others =
        file.dir().entryList({QStringLiteral("*.db")}, QDir::Files, QDir::Name);
    if (others.isEmpty())
        return;
    RaiseError(
        QStringLiteral(
            "Veritabanı dosyası bulunamadı: %1\nKlasördeki veritabanları: %2\n"
            "Yeni ve boş bir veritabanı açılmadı; bağlantı dizesindeki dosya adını denetleyin.")
            .arg(QDir::toNativeSeparators(file.filePath()), others.join(QStringLiteral(", "))));
}

void DatabaseConnection::createPrivateFile() const
{
    // SQLite gives its side files (-wal, -shm) the rights of the database
    // file, so an empty file of the owner's alone keeps them all closed.
    const QString path = filePath();
    PrivateFolder::make(QFileInfo(path).absolutePath());
    if (QFileInfo::exists(path))
        return;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        file.close();
}

void DatabaseConnection::prepareEmbedded()
{
    // WAL lets readers go on while one desk writes; NORMAL syncing keeps every
    // committed row across a crash of the program (not of the machine's power).
    QSqlQuery query(database());
    query.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    query.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    // Every search folds names through it; without it no list could open.
    if (!SqliteTurkishFold::install(database())) {
        close();
        RaiseError(QStringLiteral("Veritabanı açılamadı (SQLite) : arama işlevi kurulamadı."));
    }
}

void DatabaseConnection::close()
{
    QSqlDatabase db = database();
    if (db.isValid())
        db.close();
}

void DatabaseConnection::execute(const QString &statement)
{
    open();
    QSqlQuery query(database());
    if (!query.exec(statement))
        RaiseError(safeMessage(query.lastError().text()));
}

QSqlQuery DatabaseConnection::run(const QString &statement, const QVariantList &values)
{
    QSqlQuery query(database());
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        RaiseError(safeMessage(query.lastError().text()));
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        RaiseError(safeMessage(query.lastError().text()));
    return query;
}

QString DatabaseConnection::windowsLoginNote(const ConnectionString &connection)
{
    const QString integrated = connection.value(QStringLiteral("Integrated Security")).trimmed();
    const bool windowsLogin = integrated.compare(QLatin1String("SSPI"), Qt::CaseInsensitive) == 0 ||
                              integrated.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
                              integrated.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
    if (!windowsLogin)
        return QString();
    return QStringLiteral(
               "\nBağlantı dizesi Windows oturumuyla giriş istiyor (Integrated "
               "Security=%1); bu Linux'ta kullanılamaz. Dizeye SQL Server kullanıcısının "
               "User ID ve Password değerlerini yazın.")
        .arg(integrated);
}

QString DatabaseConnection::safeMessage(const QString &text) const
{
    return ConnectionString::scrub(text, m_connection);
}
