#include "hotel/HotelStatements.h"

QString HotelStatements::takeCardNumber(const SqlDialect &dialect)
{
    if (dialect.kind() == SqlDialect::SqlServer)
        return QStringLiteral("UPDATE SAYACLAR SET SIRANO = ISNULL(SIRANO,0) + 1 "
                              "OUTPUT deleted.SIRANO WHERE [TABLENAME] = 'MISAFIR'");
    // RETURNING sees the new value; the number handed out is the one before.
    return QStringLiteral("UPDATE SAYACLAR SET SIRANO = COALESCE(SIRANO,0) + 1 "
                          "WHERE TABLENAME = 'MISAFIR' RETURNING SIRANO - 1");
}

QString HotelStatements::imageColumnSize(const SqlDialect &dialect)
{
    if (dialect.kind() == SqlDialect::SqlServer)
        return QStringLiteral("SELECT CHARACTER_MAXIMUM_LENGTH FROM INFORMATION_SCHEMA.COLUMNS "
                              "WHERE TABLE_NAME = 'MISAFIR' AND COLUMN_NAME = 'KIMLIKON'");
    if (dialect.kind() == SqlDialect::PostgreSql)
        return QStringLiteral("SELECT character_maximum_length FROM information_schema.columns "
                              "WHERE table_schema = current_schema() AND table_name = 'misafir' "
                              "AND column_name = 'kimlikon'");
    return QString();
}

QStringList HotelStatements::widenImageColumns(const SqlDialect &dialect)
{
    if (dialect.kind() == SqlDialect::SqlServer)
        return {QStringLiteral("ALTER TABLE MISAFIR ALTER COLUMN KIMLIKON NVARCHAR(250)"),
                QStringLiteral("ALTER TABLE MISAFIR ALTER COLUMN KIMLIKARKA NVARCHAR(250)")};
    if (dialect.kind() == SqlDialect::PostgreSql)
        return {QStringLiteral("ALTER TABLE MISAFIR ALTER COLUMN KIMLIKON TYPE VARCHAR(250)"),
                QStringLiteral("ALTER TABLE MISAFIR ALTER COLUMN KIMLIKARKA TYPE VARCHAR(250)")};
    return {}; // SQLite keeps text of any length whatever the declared size
}

QString HotelStatements::checkIn()
{
    return QStringLiteral("UPDATE RES SET DURUM='I' WHERE DURUM='R' "
                          "AND COALESCE(ODANO,'')<>'' AND KNO=?");
}
