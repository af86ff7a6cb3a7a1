#include "hotel/HotelConnectionForm.h"

#include "store/ConnectionString.h"

QString HotelConnectionForm::toConnectionString() const
{
    ConnectionString text;
    const auto set = [&text](const char *key, const QString &value) {
        if (!value.trimmed().isEmpty())
            text.setValue(QString::fromLatin1(key), value.trimmed());
    };
    switch (provider) {
    case Provider::SQLite:
        if (database.trimmed().isEmpty())
            return QString();
        set("Provider", QStringLiteral("SQLite"));
        set("Data Source", database);
        return text.toString();
    case Provider::PostgreSql:
        if (server.trimmed().isEmpty() || database.trimmed().isEmpty())
            return QString();
        set("Provider", QStringLiteral("PostgreSQL"));
        set("Server", server);
        set("Port", port);
        break;
    case Provider::SqlServer:
        if (server.trimmed().isEmpty() || database.trimmed().isEmpty())
            return QString();
        set("Provider", QStringLiteral("SQLOLEDB.1"));
        set("Data Source", port.trimmed().isEmpty()
                               ? server.trimmed()
                               : server.trimmed() + QLatin1Char(',') + port.trimmed());
        break;
    }
    set(provider == Provider::SqlServer ? "Initial Catalog" : "Database", database);
    set("User ID", user);
    // A password's blanks are its own.
    if (!password.isEmpty())
        text.setValue(QStringLiteral("Password"), password);
    return text.toString();
}
