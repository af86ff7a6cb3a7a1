#pragma once

#include "store/DatabaseConnection.h"

#include <QString>

#include <memory>

class SecretStore;

/// The hotel system's database `dbPelinta`. Its string is the setting
/// [Pelinta Otel] "ConnectionStr", read again on every connect (the clerk may
/// have changed it meanwhile), with the password kept as the identity store
/// keeps its own. The connection is open only while someone works with it.
class HotelConnection
{
public:
    explicit HotelConnection(SecretStore *secrets);
    ~HotelConnection();

    /// The stored string, password included; empty when none is set.
    QString connectionString() const;
    /// Stores a new string; an empty one leaves the setting unchanged.
    void setConnectionString(const QString &text);

    /// Reads the string and opens. Raises EException when no string is set
    /// or the database refuses, with a message that never shows the password.
    void open();
    void close();
    bool isOpen() const;
    /// The open connection; raises EException when closed.
    DatabaseConnection &connection();

private:
    SecretStore *m_secrets;
    std::unique_ptr<DatabaseConnection> m_connection;
};
