#pragma once

#include <QString>

/// The parts of a hotel connection string as the settings dialog asks for
/// them, and the string built from them. Values are quoted where they need
/// it, so a password holding ";" cannot add keys of its own.
struct HotelConnectionForm {
    enum class Provider { SqlServer, PostgreSql, SQLite };

    Provider provider = Provider::SqlServer;
    QString server;
    QString port;
    QString database; // SQLite: the file
    QString user;
    QString password;

    /// Empty when the form names no database.
    QString toConnectionString() const;
};
