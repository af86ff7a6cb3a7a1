#include "HotelFixture.h"

#include "hotel/ReservationList.h"

#include "TestSql.h"

#include <QSqlError>
#include <QUuid>

void HotelFixture::SetUp()
{
    StoreFixture::SetUp();
    if (IsSkipped())
        return;
    QString text = QStringLiteral("Provider=SQLite;Data Source=otel.db");
    if (GetParam() == Backend::PostgreSQL) {
        const QString server = qEnvironmentVariable("VESIKON_TEST_PG");
        m_hotelSchema = QStringLiteral("h_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
        DatabaseConnection admin(server);
        admin.execute(QStringLiteral("CREATE SCHEMA ") + m_hotelSchema);
        text = server + QStringLiteral(";Schema=") + m_hotelSchema;
    }
    hotel = std::make_unique<DatabaseConnection>(text);
    hotel->open();
    createSchema();
}

void HotelFixture::TearDown()
{
    hotel.reset();
    if (!m_hotelSchema.isEmpty()) {
        DatabaseConnection admin(qEnvironmentVariable("VESIKON_TEST_PG"));
        admin.execute(QStringLiteral("DROP SCHEMA ") + m_hotelSchema + QStringLiteral(" CASCADE"));
    }
    StoreFixture::TearDown();
}

void HotelFixture::createSchema()
{
    const bool pg = GetParam() == Backend::PostgreSQL;
    const QString identity = pg ? QStringLiteral("SERIAL PRIMARY KEY")
                                : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    const QStringList ddl = {
        QStringLiteral("CREATE TABLE RES (KNO INTEGER PRIMARY KEY, ODANO VARCHAR(15), "
                       "DURUM VARCHAR(1), CITARIHI TIMESTAMP, COUTTARIHI TIMESTAMP, "
                       "MADI1 VARCHAR(200), ACENTA VARCHAR(40), PANSIYON VARCHAR(4))"),
        QStringLiteral("CREATE TABLE REZKISI (REZKISIID %1, KNO INTEGER, SIRA INTEGER, "
                       "AD VARCHAR(30), SOYAD VARCHAR(30), MID INTEGER, YAS INTEGER)")
            .arg(identity),
        QStringLiteral(
            "CREATE TABLE MISAFIR (MID INTEGER PRIMARY KEY, KIMLIKON VARCHAR(100), "
            "KIMLIKARKA VARCHAR(100), AD VARCHAR(30), SOYAD VARCHAR(30), KIMLIKTURU VARCHAR(30), "
            "KIMLIKNO VARCHAR(30), VATNO VARCHAR(20), DOGUMTARIHI TIMESTAMP, UYRUK VARCHAR(30), "
            "TEL1 VARCHAR(50), EMAIL VARCHAR(50), BABAADI VARCHAR(30), DOGUMYERI VARCHAR(30), "
            "ANNEADI VARCHAR(30), MHALI VARCHAR(1), NKOIL VARCHAR(20), NKOILCE VARCHAR(20), "
            "NKOMAHALLE VARCHAR(30), NCILT VARCHAR(10), NAILESIRA VARCHAR(10), "
            "NSIRANO VARCHAR(10), ADRES1 VARCHAR(200), ULKE VARCHAR(30), CINSIYETI VARCHAR(1), "
            "NOTLAR VARCHAR(200), VIP VARCHAR(1) DEFAULT 'H')"),
        QStringLiteral("CREATE TABLE SAYACLAR (TABLENAME VARCHAR(30) PRIMARY KEY, SIRANO INTEGER)"),
        QStringLiteral("CREATE TABLE PTARIH (TARIH TIMESTAMP)"),
        QStringLiteral("INSERT INTO SAYACLAR (TABLENAME, SIRANO) VALUES ('MISAFIR', 500)"),
        QStringLiteral("INSERT INTO SAYACLAR (TABLENAME, SIRANO) VALUES ('RES', 9000)"),
        QStringLiteral("INSERT INTO PTARIH (TARIH) VALUES ('2026-03-14 00:00:00')"),
    };
    for (const QString &statement : ddl)
        hotelSql(statement);
}

QSqlQuery HotelFixture::hotelSql(const QString &statement, const QVariantList &bound)
{
    return TestSql::run(hotel->database(), statement, bound);
}

QVariant HotelFixture::hotelScalar(const QString &statement, const QVariantList &bound)
{
    QSqlQuery query = hotelSql(statement, bound);
    return query.next() ? query.value(0) : QVariant();
}

qint64 HotelFixture::identityRecord(const QList<QPair<QString, QVariant>> &columns)
{
    fillForm(QStringLiteral("KAYA"));
    const qint64 id = store->saveForm();
    for (const auto &[column, value] : columns)
        sql(QStringLiteral("UPDATE KIMLIK SET %1=? WHERE KIMLIKID=?").arg(column), {value, id});
    return id;
}

Reservation HotelFixture::addReservation(int kno, const QString &room, const QString &status,
                                         const QString &arrival, const QString &name,
                                         const QString &surname, const QVariant &cardId)
{
    hotelSql(QStringLiteral("INSERT INTO RES (KNO, ODANO, DURUM, CITARIHI, COUTTARIHI, ACENTA) "
                            "VALUES (?, ?, ?, ?, '2026-03-20 00:00:00', 'WEB')"),
             {kno, room.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(room),
              status, arrival});
    hotelSql(QStringLiteral("INSERT INTO REZKISI (KNO, SIRA, AD, SOYAD, MID, YAS) "
                            "VALUES (?, 1, ?, ?, ?, 30)"),
             {kno, name, surname, cardId.isValid() ? cardId : QVariant(QMetaType(QMetaType::Int))});
    const QString id = hotelScalar(QStringLiteral("SELECT MAX(REZKISIID) FROM REZKISI")).toString();
    return listed(id, QDateTime::fromString(arrival, QStringLiteral("yyyy-MM-dd HH:mm:ss")).date());
}

void HotelFixture::addPerson(int kno, int order, const QString &name, const QString &surname)
{
    hotelSql(QStringLiteral("INSERT INTO REZKISI (KNO, SIRA, AD, SOYAD) VALUES (?, ?, ?, ?)"),
             {kno, order, name, surname});
}

Reservation HotelFixture::listed(const QString &personId, const QDate &day)
{
    ReservationFilter filter;
    filter.arrival = day;
    const QList<Reservation> rows = ReservationList::read(*hotel, filter);
    const int at = ReservationList::indexOfPerson(rows, personId);
    EXPECT_GE(at, 0) << "person " << personId.toStdString() << " not listed";
    return at >= 0 ? rows.at(at) : Reservation{};
}
