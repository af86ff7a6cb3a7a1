#include "HotelFixture.h"

#include "hotel/CheckIn.h"
#include "core/EException.h"
#include "hotel/ReservationList.h"
#include "TestText.h"

namespace {

const QDate kDay(2026, 3, 14);
const QString kMidnight = QStringLiteral("2026-03-14 00:00:00");

} // namespace

class ListCheckInTest : public HotelFixture
{
protected:
    QStringList rooms(const ReservationFilter &filter)
    {
        QStringList result;
        for (const Reservation &row : ReservationList::read(*hotel, filter))
            result.append(row.room + QLatin1Char(':') + row.name);
        return result;
    }
    QString checkInError(const Reservation &row)
    {
        CheckIn checkIn(*hotel, prompts);
        try {
            checkIn.run(row);
        } catch (const EException &e) {
            return e.message();
        }
        return QString();
    }
    QString status(int kno)
    {
        return hotelScalar(s("SELECT DURUM FROM RES WHERE KNO=?"), {kno}).toString();
    }
};

TEST_P(ListCheckInTest, ListingFiltersByDateStatusAndBeginnings)
{
    addReservation(1, s("1"), s("R"), kMidnight, s("AYSE"), s("KAYA"));
    addReservation(2, s("10"), s("R"), kMidnight, s("MEHMET"), s("KAYAALP"));
    addReservation(3, s("101"), s("I"), kMidnight, s("ALI"), s("O'NEIL"));
    addReservation(4, s("21"), s("R"), kMidnight, s("ZEYNEP"), s("DEMIR"));
    addReservation(5, s("102"), s("R"), s("2026-03-15 00:00:00"), s("ERTESI"), s("GUN"));

    ReservationFilter opening = ReservationList::openingFilter(kDay);
    EXPECT_EQ(rooms(opening), (QStringList{s("1:AYSE"), s("10:MEHMET"), s("21:ZEYNEP")}));

    ReservationFilter all;
    all.arrival = kDay;
    EXPECT_EQ(rooms(all).size(), 4);
    all.room = s("1");
    EXPECT_EQ(rooms(all), (QStringList{s("1:AYSE"), s("10:MEHMET"), s("101:ALI")}));

    ReservationFilter bySurname;
    bySurname.arrival = kDay;
    bySurname.surname = s("O'N");
    EXPECT_EQ(rooms(bySurname), QStringList{s("101:ALI")});
    bySurname.surname = s("KAYA");
    bySurname.name = s("ME");
    EXPECT_EQ(rooms(bySurname), QStringList{s("10:MEHMET")});
}

TEST_P(ListCheckInTest, QuickSearchFindsTheFirstBeginningIgnoringCase)
{
    addReservation(1, s("1"), s("R"), kMidnight, s("AYSE"), s("DEMIR"));
    addReservation(2, s("2"), s("R"), kMidnight, s("ALI"), s("KAYA"));
    addReservation(3, s("3"), s("R"), kMidnight, s("CAN"), s("KAYAALP"));
    const QList<Reservation> rows =
        ReservationList::read(*hotel, ReservationList::openingFilter(kDay));
    EXPECT_EQ(ReservationList::quickSearch(rows, ReservationList::Column::Surname, s("kay")), 1);
    EXPECT_EQ(ReservationList::quickSearch(rows, ReservationList::Column::Room, s("3")), 2);
    EXPECT_EQ(ReservationList::quickSearch(rows, ReservationList::Column::Name, s("zz")), -1);
}

TEST_P(ListCheckInTest, NameBeginningsTakeTheTurkishFoldAndNoWildcards)
{
    addReservation(1, s("1"), s("R"), kMidnight, s("İSMAİL"), s("IŞIK"));
    addReservation(2, s("2"), s("R"), kMidnight, s("ISMAIL"), s("ÖZTÜRK"));
    addReservation(3, s("3"), s("R"), kMidnight, s("AYŞE"), s("A_B"));
    addReservation(4, s("4"), s("R"), kMidnight, s("ALİ"), s("AXB"));
    struct Case {
        ReservationList::Column column;
        const char *typed;
        const char *listed; // rooms listed by the filter
        int quick;          // row the quick search stands on
    } cases[] = {
        {ReservationList::Column::Name, "ismail", "1:İSMAİL,2:ISMAIL", 0},
        {ReservationList::Column::Name, "ısmaıl", "1:İSMAİL,2:ISMAIL", 0},
        {ReservationList::Column::Surname, "ışık", "1:İSMAİL", 0},
        {ReservationList::Column::Surname, "isik", "", -1},
        {ReservationList::Column::Surname, "öztürk", "2:ISMAIL", 1},
        {ReservationList::Column::Surname, "ozturk", "", -1},
        {ReservationList::Column::Name, "ayşe", "3:AYŞE", 2},
        {ReservationList::Column::Surname, "a_", "3:AYŞE", 2},
        {ReservationList::Column::Surname, "%", "", -1},
    };
    const QList<Reservation> rows =
        ReservationList::read(*hotel, ReservationList::openingFilter(kDay));
    for (const Case &c : cases) {
        ReservationFilter filter;
        filter.arrival = kDay;
        (c.column == ReservationList::Column::Name ? filter.name : filter.surname) = s(c.typed);
        EXPECT_EQ(rooms(filter).join(QLatin1Char(',')), s(c.listed)) << c.typed;
        EXPECT_EQ(ReservationList::quickSearch(rows, c.column, s(c.typed)), c.quick) << c.typed;
    }
}

TEST_P(ListCheckInTest, CheckInMarksTheReservationOnce)
{
    const Reservation row = addReservation(7, s("101"), s("R"), kMidnight, s("AYSE"), s("KAYA"));
    addPerson(7, 2, s("ALI"), s("KAYA"));
    CheckIn checkIn(*hotel, prompts);

    EXPECT_TRUE(checkIn.run(row));
    EXPECT_EQ(prompts.messages, QStringList{s("Oda CheckIn Yapıldı")});
    EXPECT_EQ(status(7), s("I"));
    EXPECT_TRUE(rooms(ReservationList::openingFilter(kDay)).isEmpty());

    // The list still shows "R": the second press changes no row and says nothing.
    EXPECT_FALSE(checkIn.run(row));
    EXPECT_EQ(prompts.messages.size(), 1);
}

TEST_P(ListCheckInTest, CheckInRefusalsChangeNothing)
{
    hotelSql(s("INSERT INTO RES (KNO, ODANO, DURUM, CITARIHI) VALUES (9, '909', 'R', "
               "'2026-03-14 14:00:00')"));
    Reservation lateInDay;
    lateInDay.kno = s("9");
    lateInDay.room = s("909");
    lateInDay.status = s("R");
    lateInDay.arrival = QDateTime(kDay, QTime(14, 0));

    struct Case {
        Reservation row;
        int kno;
        const char *error;
    };
    const Case cases[] = {
        {addReservation(1, QString(), s("R"), kMidnight, s("A"), s("B")), 1,
         "Oda Tanımlı Olmadığı İçin CheckIn Yapılamaz !"},
        {addReservation(2, s("202"), s("I"), kMidnight, s("C"), s("D")), 2,
         "Rezervasyon Durumu R Olmadan CheckIn Yapılamaz  !"},
        {addReservation(3, s("203"), s("R"), s("2026-03-15 00:00:00"), s("E"), s("F")), 3,
         "Program Tarihi CheckIn Tarihinden Farklıdır !"},
        {lateInDay, 9, "Program Tarihi CheckIn Tarihinden Farklıdır !"},
    };
    for (const Case &c : cases) {
        const QString before = status(c.kno);
        EXPECT_EQ(checkInError(c.row), s(c.error)) << c.kno;
        EXPECT_EQ(status(c.kno), before);
    }
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_P(ListCheckInTest, EmptyProgramDateRefusesEveryCheckIn)
{
    hotelSql(s("DELETE FROM PTARIH"));
    const Reservation row = addReservation(7, s("101"), s("R"), kMidnight, s("AYSE"), s("KAYA"));
    EXPECT_EQ(checkInError(row), s("Program Tarihi CheckIn Tarihinden Farklıdır !"));
    EXPECT_EQ(status(7), s("R"));
}

INSTANTIATE_TEST_SUITE_P(Backends, ListCheckInTest,
                         ::testing::Values(Backend::SQLite, Backend::PostgreSQL), backendName);
