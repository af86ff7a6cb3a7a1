#include "hotel/HotelConnection.h"

#include "store/ConnectionSettings.h"
#include "core/EException.h"
#include "core/Settings.h"

#include <QCoreApplication>

HotelConnection::HotelConnection(SecretStore *secrets) : m_secrets(secrets) {}

HotelConnection::~HotelConnection() = default;

QString HotelConnection::connectionString() const
{
    return ConnectionSettings::read(Setting::HotelConnectionString, QString(), m_secrets);
}

void HotelConnection::setConnectionString(const QString &text)
{
    if (text.trimmed().isEmpty())
        return;
    ConnectionSettings::write(Setting::HotelConnectionString, text, m_secrets);
}

void HotelConnection::open()
{
    const QString text = connectionString();
    if (text.trimmed().isEmpty())
        RaiseError(QCoreApplication::translate("HotelConnection",
                                               "Otel veritabanı bağlantısı tanımlı değil : "
                                               "Tanımlamalar > Otel Veritabanı Bağlantı Ayarı"));
    // A changed setting takes effect on the next connect, as the hotel
    // system's own clients expect.
    if (!m_connection || m_connection->connectionString() != text)
        m_connection = std::make_unique<DatabaseConnection>(
            text, DatabaseConnection::Missing::Refuse); // the hotel system's own file
    m_connection->open();
}

void HotelConnection::close()
{
    m_connection.reset();
}

bool HotelConnection::isOpen() const
{
    return m_connection && m_connection->isOpen();
}

DatabaseConnection &HotelConnection::connection()
{
    if (!isOpen())
        RaiseError(QCoreApplication::translate("HotelConnection",
                                               "Otel veritabanı bağlantısı açık değil"));
    return *m_connection;
}
