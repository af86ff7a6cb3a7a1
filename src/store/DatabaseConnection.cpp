#include "store/DatabaseConnection.h"

#include "store/BoundedLogin.h"
#include "core/EException.h"
#include "core/HomeFolder.h"
#include "core/PrivateFolder.h"
#include "store/SqliteTurkishFold.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {

QAtomicInt g_counter;

bool isPlain(const QString &name)
{
    return std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// Files of the folder that are SQLite databases, whatever their names.
QStringList databasesIn(const QDir &folder)
{
    QStringList found;
    for (const QFileInfo &entry : folder.entryInfoList(QDir::Files, QDir::Name)) {
        QFile file(entry.filePath());
        if (file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3", 16))
            found.append(entry.fileName());
    }
    return found;
}

QStringList foldersWithLetters(const QDir &folder)
{
    QStringList found;
    for (const QString &name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (!isPlain(name))
            found.append(name);
    return found;
}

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

DatabaseConnection::DatabaseConnection(const QString &connectionString, Missing missing)
    : m_text(connectionString), m_connection(ConnectionString::parse(connectionString)),
      m_dialect(SqlDialect::forConnection(m_connection)), m_name(uniqueName()), m_missing(missing)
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
        return rawOdbcString(connection);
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

QString DatabaseConnection::rawOdbcString(const ConnectionString &connection)
{
    // A raw ODBC string goes as it is, but FreeTDS given no protocol version
    // falls back, after a TDS 7 log-in that timed out, to a TDS 4.2/5.0 one
    // that never times out: pin the version the mapped strings use.
    const QString driver = connection.value(QStringLiteral("Driver"));
    const bool freeTds =
        driver.isEmpty() || driver.contains(QLatin1String("tds"), Qt::CaseInsensitive);
    if (!freeTds || connection.contains(QStringLiteral("TDS_Version")))
        return connection.toString();
    QString text = connection.toString();
    while (text.endsWith(QLatin1Char(';')))
        text.chop(1);
    return text + QStringLiteral(";TDS_Version=7.4");
}

void DatabaseConnection::configure()
{
    switch (m_dialect.kind()) {
    case SqlDialect::Embedded: {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        const QString path = filePath();
        if (path.isEmpty())
            RaiseError(QCoreApplication::translate(
                "DatabaseConnection", "Bağlantı dizesinde veritabanı dosyası (Data Source) yok."));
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
            RaiseError(QCoreApplication::translate("DatabaseConnection", "Geçersiz şema adı : %1")
                           .arg(schema));
        if (!schema.isEmpty())
            options.append(QStringLiteral("options='-c search_path=%1'").arg(schema));
        db.setConnectOptions(options.join(QLatin1Char(';')));
        break;
    }
    case SqlDialect::SqlServer: {
        // FreeTDS's "Timeout" is its query time-out; the attributes below
        // bound each step of the log-in, and openServer() the whole of it.
        // The connection itself is made on the first open().
        QString odbc = odbcStringFor(m_connection);
        if (!ConnectionString::parse(odbc).contains(QStringLiteral("Timeout"))) {
            while (odbc.endsWith(QLatin1Char(';')))
                odbc.chop(1);
            odbc += QStringLiteral(";Timeout=%1").arg(timeoutSeconds());
        }
        m_odbc = odbc;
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
    if (isOpen())
        return;
    if (m_dialect.kind() == SqlDialect::SqlServer) {
        openServer();
        return;
    }
    QSqlDatabase db = database();
    if (m_dialect.kind() == SqlDialect::Embedded) {
        if (m_missing == Missing::Refuse && !QFileInfo(filePath()).isFile())
            RaiseError(QCoreApplication::translate("DatabaseConnection",
                                                   "Veritabanı dosyası bulunamadı: %1")
                           .arg(QDir::toNativeSeparators(filePath())));
        refuseRespelledFile();
        createPrivateFile();
    }
    if (!db.open())
        RaiseError(safeMessage(QCoreApplication::translate("DatabaseConnection",
                                                           "Veritabanı açılamadı (%1) : %2")
                                   .arg(m_dialect.name(), db.lastError().text())) +
                   windowsLoginNote(m_connection));
    if (m_dialect.kind() == SqlDialect::Embedded)
        prepareEmbedded();
}

void DatabaseConnection::openServer()
{
    // A fresh name for each log-in: one given up on may still be running
    // on its own thread under the old name.
    QSqlDatabase::removeDatabase(m_name);
    m_name = uniqueName();
    const BoundedLogin::Result login = BoundedLogin::open(
        QStringLiteral("QODBC"), m_name, m_odbc,
        QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%1")
            .arg(timeoutSeconds()),
        timeoutSeconds() * 1000);
    if (login.timedOut) {
        m_name = uniqueName();
        RaiseError(
            QCoreApplication::translate("DatabaseConnection",
                                        "Veritabanı açılamadı (%1) : sunucu %2 saniye içinde yanıt "
                                        "vermedi (Connect Timeout).")
                .arg(m_dialect.name())
                .arg(timeoutSeconds()));
    }
    if (!login.opened) {
        QSqlDatabase::removeDatabase(m_name);
        RaiseError(safeMessage(QCoreApplication::translate("DatabaseConnection",
                                                           "Veritabanı açılamadı (%1) : %2")
                                   .arg(m_dialect.name(), login.error)) +
                   windowsLoginNote(m_connection));
    }
}

void DatabaseConnection::refuseRespelledFile() const
{
    // A path with Turkish letters that is missing beside other databases (or
    // beside another folder with such letters) is most likely the desk's own
    // spelled anew by a settings file read in the wrong code page: a new
    // empty file would make every record seem gone. Only the first missing
    // part of the path sits beside anything; in doubt nothing is created.
    QFileInfo missing(filePath());
    if (missing.exists())
        return;
    QDir existing = missing.dir();
    while (!existing.exists() && !existing.isRoot()) {
        missing = QFileInfo(existing.absolutePath());
        existing = missing.dir();
    }
    if (isPlain(missing.fileName()))
        return;
    const bool folder = missing.absoluteFilePath() != QFileInfo(filePath()).absoluteFilePath();
    const QStringList beside = folder ? foldersWithLetters(existing) : databasesIn(existing);
    if (beside.isEmpty())
        return;
    RaiseError(QCoreApplication::translate(
                   "DatabaseConnection",
                   "Veritabanı dosyası bulunamadı: %1\n%2 içinde bulunanlar: %3\n"
                   "Yeni ve boş bir veritabanı açılmadı; bağlantı dizesindeki yolu denetleyin.")
                   .arg(QDir::toNativeSeparators(filePath()),
                        QDir::toNativeSeparators(existing.absolutePath()),
                        beside.join(QStringLiteral(", "))));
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
        RaiseError(QCoreApplication::translate(
            "DatabaseConnection", "Veritabanı açılamadı (SQLite) : arama işlevi kurulamadı."));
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
