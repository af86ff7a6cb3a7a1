#include "store/SqlDialect.h"

#include "store/ConnectionString.h"
#include "core/EException.h"

#include <QCoreApplication>

namespace {

bool startsWithAny(const QString &text, std::initializer_list<const char *> prefixes)
{
    for (const char *p : prefixes)
        if (text.startsWith(QLatin1String(p), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

SqlDialect SqlDialect::forConnection(const ConnectionString &connection)
{
    const QString provider = connection.value(QStringLiteral("Provider")).trimmed();
    if (provider.isEmpty() && connection.contains(QStringLiteral("Driver")))
        return SqlDialect(SqlServer);
    if (provider.compare(QLatin1String("SQLite"), Qt::CaseInsensitive) == 0)
        return SqlDialect(Embedded);
    if (provider.compare(QLatin1String("PostgreSQL"), Qt::CaseInsensitive) == 0)
        return SqlDialect(PostgreSql);
    if (startsWithAny(provider, {"SQLOLEDB", "MSOLEDBSQL", "SQLNCLI"}))
        return SqlDialect(SqlServer);
    if (provider.contains(QLatin1String("Jet"), Qt::CaseInsensitive) ||
        provider.contains(QLatin1String("ACE.OLEDB"), Qt::CaseInsensitive))
        RaiseError(
            QCoreApplication::translate(
                "SqlDialect",
                "Access (Jet) veritabanı dosyaları bu sistemde açılamaz : %1\n"
                "Vesikon.Ini [Kimlik Veritabani] \"Connection String\" değerini "
                "\"Provider=SQLite;Data Source=db/NOVRAKIMLIK.db\" (yerel veritabanı) ya da bir "
                "PostgreSQL / SQL Server bağlantısı olarak değiştirin; eski kayıtları tablodan "
                "dışa aktarıp yeni veritabanına aktarabilirsiniz.")
                .arg(connection.value(QStringLiteral("Data Source"))));
    RaiseError(QCoreApplication::translate(
                   "SqlDialect", "Bilinmeyen veritabanı sağlayıcısı : \"%1\". Geçerli olanlar: "
                                 "SQLite, PostgreSQL, SQLOLEDB.1, MSOLEDBSQL, SQLNCLI11 "
                                 "ya da Driver= ile bir ODBC bağlantısı.")
                   .arg(provider));
}

QString SqlDialect::name() const
{
    switch (m_kind) {
    case Embedded:
        return QStringLiteral("SQLite");
    case PostgreSql:
        return QStringLiteral("PostgreSQL");
    case SqlServer:
        return QStringLiteral("SQL Server");
    }
    return QString();
}

QString SqlDialect::notDeletedFilter() const
{
    switch (m_kind) {
    case Embedded:
        return QStringLiteral(" AND (COALESCE(SILINDI,0)=0) ");
    case PostgreSql:
        return QStringLiteral(" AND (COALESCE(SILINDI,FALSE)=FALSE)");
    case SqlServer:
        return QStringLiteral(" AND (ISNULL(SILINDI,0)=0)");
    }
    return QString();
}

namespace {

const QString kEscapeClause = QStringLiteral(" ESCAPE '!'");

// TurkishCase::fold in PostgreSQL: its upper() follows the database's
// character type, which may be "C" or a non-Turkish locale, so the Turkish
// letters go first by name (i, ı and İ all to I).
QString postgresFold(const QString &operand)
{
    return QStringLiteral("upper(translate(") + operand +
           QStringLiteral(", 'i\u0131\u0130\u00E7\u011F\u00F6\u015F\u00FC\u00E2\u00EE\u00FB', "
                          "'III\u00C7\u011E\u00D6\u015E\u00DC\u00C2\u00CE\u00DB'))");
}

// The same in SQL Server: the three I's replaced in a case-sensitive Turkish
// collation (whatever the column's own), then its Turkish upper case.
QString sqlServerFold(const QString &operand)
{
    return QStringLiteral("UPPER(REPLACE(REPLACE(REPLACE(") + operand +
           QStringLiteral(" COLLATE Turkish_100_CS_AS, N'i', N'I'), N'\u0131', N'I'), "
                          "N'\u0130', N'I'))");
}

} // namespace

QString SqlDialect::containsCondition(const QString &column) const
{
    // The clerk types numbers in any case; PostgreSQL's LIKE would not match them.
    return column +
           (m_kind == PostgreSql ? QStringLiteral(" ILIKE ?") : QStringLiteral(" LIKE ?")) +
           kEscapeClause;
}

QString SqlDialect::foldedLikeCondition(const QString &column) const
{
    switch (m_kind) {
    case Embedded:
        return QStringLiteral("TRFOLD(") + column + QStringLiteral(") LIKE TRFOLD(?)") +
               kEscapeClause;
    case PostgreSql:
        return postgresFold(column) + QStringLiteral(" LIKE ") + postgresFold(QStringLiteral("?")) +
               kEscapeClause;
    case SqlServer:
        return sqlServerFold(column) + QStringLiteral(" LIKE ") +
               sqlServerFold(QStringLiteral("?")) + kEscapeClause;
    }
    return QString();
}

QString SqlDialect::likeLiteral(const QString &text) const
{
    QString result;
    result.reserve(text.size() + 4);
    for (const QChar c : text) {
        if (c == u'!' || c == u'%' || c == u'_' || (m_kind == SqlServer && c == u'['))
            result.append(QLatin1Char('!'));
        result.append(c);
    }
    return result;
}

std::optional<QString> SqlDialect::upgradeType(const KimlikColumn &column) const
{
    const QString size = QString::number(column.size);
    switch (column.kind) {
    case ColumnKind::Text:
        if (m_kind == SqlServer)
            return QStringLiteral("NVarChar (") + size + QLatin1Char(')');
        if (m_kind == PostgreSql)
            return QStringLiteral("VarChar (") + size + QLatin1Char(')');
        return QStringLiteral("Text (") + size + QLatin1Char(')');
    case ColumnKind::Memo:
        return m_kind == SqlServer ? QStringLiteral("NText") : QStringLiteral("Text");
    case ColumnKind::Binary:
        if (m_kind == SqlServer)
            return QStringLiteral("IMAGE");
        return m_kind == PostgreSql ? QStringLiteral("BYTEA") : QStringLiteral("Text");
    case ColumnKind::AutoIncrement:
        // No database here can add a counter to a table that has rows.
        return std::nullopt;
    case ColumnKind::SmallInt:
        return QStringLiteral("SMALLINT");
    case ColumnKind::Integer:
        return QStringLiteral("INTEGER");
    case ColumnKind::Float:
        return m_kind == PostgreSql ? QStringLiteral("DOUBLE PRECISION") : QStringLiteral("FLOAT");
    case ColumnKind::DateTime:
        return m_kind == PostgreSql ? QStringLiteral("TIMESTAMP") : QStringLiteral("DATETIME");
    case ColumnKind::Boolean:
        return m_kind == PostgreSql ? QStringLiteral("BOOLEAN") : QStringLiteral("BIT");
    }
    return std::nullopt;
}

QString SqlDialect::addColumnStatement(const QString &table, const QString &column,
                                       const QString &type) const
{
    const QString target =
        m_kind == PostgreSql ? table : QLatin1Char('[') + table + QLatin1Char(']');
    return QStringLiteral("ALTER TABLE ") + target + QStringLiteral(" ADD ") + column +
           QLatin1Char(' ') + type;
}

QString SqlDialect::columnDefinition(const KimlikColumn &column) const
{
    if (column.kind == ColumnKind::AutoIncrement) {
        switch (m_kind) {
        case Embedded:
            return column.name + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
        case PostgreSql:
            return column.name +
                   QStringLiteral(" INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY");
        case SqlServer:
            return column.name + QStringLiteral(" INT IDENTITY(1,1) PRIMARY KEY");
        }
    }
    return column.name + QLatin1Char(' ') + upgradeType(column).value_or(QStringLiteral("TEXT"));
}

// Two desks may start on a fresh database at once: every creation statement
// is a no-op when the object is already there.
QString SqlDialect::createTableStatement() const
{
    QStringList definitions;
    for (const KimlikColumn &column : KimlikSchema::columns())
        definitions.append(columnDefinition(column));
    const QString body =
        QStringLiteral("KIMLIK (") + definitions.join(QStringLiteral(", ")) + QLatin1Char(')');
    if (m_kind == SqlServer)
        return QStringLiteral("IF OBJECT_ID(N'KIMLIK', N'U') IS NULL CREATE TABLE ") + body;
    return QStringLiteral("CREATE TABLE IF NOT EXISTS ") + body;
}

QString SqlDialect::deletedCondition() const
{
    return m_kind == PostgreSql ? QStringLiteral("(SILINDI=TRUE)") : QStringLiteral("(SILINDI=1)");
}

QString SqlDialect::createDeletionStampsStatement() const
{
    const QString body =
        QStringLiteral("KIMLIK_SILINEN (KIMLIKID INTEGER PRIMARY KEY, "
                       "SILINMEZAMANI %1)")
            .arg(m_kind == PostgreSql ? QStringLiteral("TIMESTAMP") : QStringLiteral("DATETIME"));
    if (m_kind == SqlServer)
        return QStringLiteral("IF OBJECT_ID(N'KIMLIK_SILINEN', N'U') IS NULL CREATE TABLE ") + body;
    return QStringLiteral("CREATE TABLE IF NOT EXISTS ") + body;
}

QString SqlDialect::columnSizesStatement() const
{
    // Each server folds unquoted names its own way: compare without case.
    if (m_kind == SqlServer)
        return QStringLiteral("SELECT COLUMN_NAME, CHARACTER_MAXIMUM_LENGTH FROM "
                              "INFORMATION_SCHEMA.COLUMNS WHERE UPPER(TABLE_NAME)='KIMLIK' AND "
                              "TABLE_SCHEMA=SCHEMA_NAME() AND CHARACTER_MAXIMUM_LENGTH > 0");
    if (m_kind == PostgreSql)
        return QStringLiteral("SELECT column_name, character_maximum_length FROM "
                              "information_schema.columns WHERE upper(table_name)='KIMLIK' AND "
                              "table_schema=current_schema() AND character_maximum_length > 0");
    return QString(); // SQLite keeps text of any length whatever the declared size
}

QString SqlDialect::widenColumnStatement(const KimlikColumn &column) const
{
    if (m_kind == SqlServer)
        return QStringLiteral("ALTER TABLE KIMLIK ALTER COLUMN %1 NVarChar (%2)")
            .arg(column.name)
            .arg(column.size);
    if (m_kind == PostgreSql)
        return QStringLiteral("ALTER TABLE KIMLIK ALTER COLUMN %1 TYPE VarChar (%2)")
            .arg(column.name)
            .arg(column.size);
    return QString();
}

QString SqlDialect::createFilesDueStatement() const
{
    const QString type = m_kind == SqlServer    ? QStringLiteral("NVarChar (255)")
                         : m_kind == PostgreSql ? QStringLiteral("VarChar (255)")
                                                : QStringLiteral("Text (255)");
    const QString body = QStringLiteral("KIMLIK_DOSYA_SIL (DOSYA %1)").arg(type);
    if (m_kind == SqlServer)
        return QStringLiteral("IF OBJECT_ID(N'KIMLIK_DOSYA_SIL', N'U') IS NULL CREATE TABLE ") +
               body;
    return QStringLiteral("CREATE TABLE IF NOT EXISTS ") + body;
}

QStringList SqlDialect::createIndexStatements() const
{
    QStringList result;
    for (const char *column : {"TARIH", "TCNO", "PASS_NO", "SOYADI"}) {
        const QString name = QStringLiteral("IX_KIMLIK_") + QLatin1String(column);
        const QString create =
            QStringLiteral("CREATE INDEX %1 ON KIMLIK (%2)").arg(name, QLatin1String(column));
        if (m_kind == SqlServer)
            result.append(
                QStringLiteral("IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'%1') ")
                    .arg(name) +
                create);
        else
            result.append(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON KIMLIK (%2)")
                              .arg(name, QLatin1String(column)));
    }
    return result;
}

QString SqlDialect::limitedSelect(const QString &columns, const QString &rest, int limit) const
{
    if (m_kind == SqlServer)
        return QStringLiteral("SELECT TOP %1 ").arg(limit) + columns +
               QStringLiteral(" FROM KIMLIK ") + rest;
    return QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM KIMLIK ") + rest +
           QStringLiteral(" LIMIT %1").arg(limit);
}

QString SqlDialect::columnFixStatement() const
{
    switch (m_kind) {
    case Embedded:
        // SQLite has no ALTER COLUMN; a column's values carry their type, so
        // turning every stored value into an integer is the same change.
        return QStringLiteral("UPDATE KIMLIK SET AKTARILDI=CAST(AKTARILDI AS INTEGER) "
                              "WHERE typeof(AKTARILDI) NOT IN ('integer','null')");
    case PostgreSql:
        return QStringLiteral("ALTER TABLE KIMLIK ALTER COLUMN AKTARILDI TYPE INTEGER "
                              "USING AKTARILDI::INTEGER");
    case SqlServer:
        return QStringLiteral("ALTER TABLE KIMLIK ALTER COLUMN AKTARILDI INT ");
    }
    return QString();
}

QString SqlDialect::repairDeletedStatement() const
{
    return m_kind == PostgreSql
               ? QStringLiteral("UPDATE KIMLIK SET SILINDI=FALSE WHERE SILINDI IS NULL")
               : QStringLiteral("UPDATE KIMLIK SET SILINDI=0 WHERE SILINDI IS NULL");
}

QString SqlDialect::insertStatement(const QStringList &columns) const
{
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks.append(QStringLiteral("?"));
    const QString names = QLatin1Char('(') + columns.join(QLatin1Char(',')) + QLatin1Char(')');
    const QString values =
        QStringLiteral("VALUES (") + marks.join(QLatin1Char(',')) + QLatin1Char(')');
    if (m_kind == SqlServer)
        return QStringLiteral("INSERT INTO KIMLIK ") + names +
               QStringLiteral(" OUTPUT INSERTED.KIMLIKID ") + values;
    return QStringLiteral("INSERT INTO KIMLIK ") + names + QLatin1Char(' ') + values +
           QStringLiteral(" RETURNING KIMLIKID");
}

QVariant SqlDialect::dateTimeValue(const QDateTime &value) const
{
    // PostgreSQL gets text too: the driver would send a date-time in UTC,
    // which a column without time zone would keep shifted.
    if (m_kind != SqlServer)
        return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return value;
}

QVariant SqlDialect::boolValue(bool value) const
{
    if (m_kind == PostgreSql)
        return value ? QStringLiteral("true") : QStringLiteral("false");
    return value ? 1 : 0;
}

std::optional<QDateTime> storedDateTime(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return std::nullopt;
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().startOfDay();
    QString text = value.toString().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    text.replace(QLatin1Char(' '), QLatin1Char('T'));
    QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!parsed.isValid()) {
        const QDate day = QDate::fromString(text.left(10), Qt::ISODate);
        if (!day.isValid())
            return std::nullopt;
        parsed = day.startOfDay();
    }
    return parsed;
}
