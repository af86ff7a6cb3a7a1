#include "HotelFixture.h"

#include "core/EException.h"
#include "hotel/GuestCardTransfer.h"
#include "core/SettingsStore.h"
#include "TestText.h"

#include <functional>

namespace {

QString newCardQuestion(const QString &guest)
{
    return guest + s(" ait misafir kartı yaratılıp kimlik bilgileri aktarılacak ?");
}

} // namespace

class TransferTest : public HotelFixture
{
protected:
    qint64 transfer(const Reservation &person, qint64 recordId)
    {
        GuestCardTransfer transfer(*hotel, *store, prompts);
        return transfer.transfer(person, recordId);
    }
    QString cardText(qint64 mid, const char *column)
    {
        return hotelScalar(QStringLiteral("SELECT %1 FROM MISAFIR WHERE MID=?").arg(s(column)),
                           {mid})
            .toString();
    }
    qint64 counter()
    {
        return hotelScalar(QStringLiteral("SELECT SIRANO FROM SAYACLAR WHERE TABLENAME='MISAFIR'"))
            .toLongLong();
    }
    QString errorOf(const std::function<void()> &action)
    {
        try {
            action();
        } catch (const EException &e) {
            return e.message();
        }
        return QString();
    }
};

TEST_P(TransferTest, NewCardTakesTheCounterNumberAndCarriesTheRecord)
{
    const qint64 id = identityRecord({{s("ADI"), s("AYŞE")},
                                      {s("SOYADI"), s("KAYA")},
                                      {s("ONYUZ"), s("/home/desk/img/on.jpg")},
                                      {s("ARKAYUZ"), s("/home/desk/img/arka.jpg")},
                                      {s("BELGETIPI"), s("Nüfus Cüzdanı")},
                                      {s("SERINO"), s("A01B23")},
                                      {s("TCNO"), s("12345678901")},
                                      {s("PASS_UYRUK"), s("TC")},
                                      {s("ANAADI"), s("FATMA")},
                                      {s("NKO_IL"), s("İZMİR")},
                                      {s("ADRES"), s("Kordon 1")},
                                      {s("DOGUMTARIHI"), s("1990-05-17 00:00:00")}});
    const Reservation person =
        addReservation(7, s("101"), s("R"), s("2026-03-14 00:00:00"), s("AYSE"), s("KAYA"));
    prompts.answer(true);

    EXPECT_EQ(transfer(person, id), 500);

    EXPECT_EQ(prompts.questions, QStringList{newCardQuestion(s("AYSE KAYA"))});
    EXPECT_EQ(counter(), 501);
    EXPECT_EQ(cardText(500, "AD"), s("AYŞE"));
    EXPECT_EQ(cardText(500, "KIMLIKON"), s("/home/desk/img/on.jpg"));
    EXPECT_EQ(cardText(500, "KIMLIKARKA"), s("/home/desk/img/arka.jpg"));
    EXPECT_EQ(cardText(500, "KIMLIKTURU"), s("Nüfus Cüzdanı"));
    EXPECT_EQ(cardText(500, "VATNO"), s("12345678901"));
    EXPECT_EQ(cardText(500, "UYRUK"), s("TC"));
    EXPECT_EQ(cardText(500, "ULKE"), s("TC"));
    EXPECT_EQ(cardText(500, "ANNEADI"), s("FATMA"));
    EXPECT_EQ(cardText(500, "NKOIL"), s("İZMİR"));
    EXPECT_EQ(cardText(500, "ADRES1"), s("Kordon 1"));
    EXPECT_TRUE(cardText(500, "DOGUMTARIHI").startsWith(s("1990-05-17")));
    EXPECT_EQ(cardText(500, "VIP"), s("H")) << "a new card keeps the server's defaults";
    const Reservation after = listed(person.personId);
    EXPECT_EQ(after.cardId, s("500"));
    EXPECT_EQ(after.name, s("AYŞE"));
    EXPECT_EQ(scalar(s("SELECT AKTARILDI FROM KIMLIK WHERE KIMLIKID=?"), {id}).toInt(), 1);
    EXPECT_EQ(prompts.messages, QStringList{s("Profil Bilgileri Aktarıldı")});

    // The next guest gets the following number.
    const Reservation second =
        addReservation(8, s("102"), s("R"), s("2026-03-14 00:00:00"), s("ALI"), s("DEMIR"));
    prompts.answer(true);
    EXPECT_EQ(transfer(second, id), 501);
    EXPECT_EQ(counter(), 502);
}

TEST_P(TransferTest, ExistingCardIsOverwrittenOnlyInMappedColumns)
{
    hotelSql(s("INSERT INTO MISAFIR (MID, AD, SOYAD, KIMLIKNO, NOTLAR, VIP, TEL1) "
               "VALUES (57, 'ESKI', 'AD', 'X1', 'sessiz oda ister', 'E', '555')"));
    const qint64 id =
        identityRecord({{s("ADI"), s("ALI")}, {s("SOYADI"), s("KAYA")}, {s("SERINO"), s("Z9")}});
    const Reservation person =
        addReservation(7, s("101"), s("R"), s("2026-03-14 00:00:00"), s("ALI"), s("KAYA"), 57);
    prompts.answer(true);

    EXPECT_EQ(transfer(person, id), 57);

    EXPECT_EQ(prompts.questions,
              QStringList{
                  s("ALI KAYA ait misafir kartı bulundu ; Kimlik Bilgilieri Üzerine yazılacak ?")});
    EXPECT_EQ(cardText(57, "AD"), s("ALI"));
    EXPECT_EQ(cardText(57, "KIMLIKNO"), s("Z9"));
    EXPECT_EQ(cardText(57, "TEL1"), QString()) << "a mapped column takes the record's empty value";
    EXPECT_EQ(cardText(57, "NOTLAR"), s("sessiz oda ister"));
    EXPECT_EQ(cardText(57, "VIP"), s("E"));
    EXPECT_EQ(counter(), 500);
    EXPECT_EQ(hotelScalar(s("SELECT COUNT(*) FROM MISAFIR")).toInt(), 1);
}

TEST_P(TransferTest, DocumentNumberAndSexFollowTheRecord)
{
    struct Case {
        const char *passport, *serial, *sex, *documentNo, *cardSex;
    };
    const Case cases[] = {
        {"U1234567", "A01", "M", "U1234567", "E"},
        {"", "A02", "F", "A02", "K"},
        {"", "A03", "E", "A03", "E"},
        {"P7", "", "K", "P7", "K"},
        {"P8", "", "m", "P8", "m"},
    };
    int kno = 10;
    for (const Case &c : cases) {
        const qint64 id = identityRecord({{s("PASS_NO"), s(c.passport)},
                                          {s("SERINO"), s(c.serial)},
                                          {s("PASS_CINSIYET"), s(c.sex)}});
        ++kno;
        const Reservation person = addReservation(kno, QString::number(kno), s("R"),
                                                  s("2026-03-14 00:00:00"), s("G"), s("H"));
        prompts.answer(true);
        const qint64 card = transfer(person, id);
        EXPECT_EQ(cardText(card, "KIMLIKNO"), s(c.documentNo)) << c.passport << "/" << c.serial;
        EXPECT_EQ(cardText(card, "CINSIYETI"), s(c.cardSex)) << c.sex;
    }
}

TEST_P(TransferTest, NameLineListsThePersonsInBothOrders)
{
    struct Case {
        const char *surnameFirst, *line;
    };
    const Case cases[] = {{"1", "KAYA AYSE / KAYA ALI"}, {"0", "AYSE KAYA / ALI KAYA"}};
    int kno = 20;
    for (const Case &c : cases) {
        WriteSetting(kSettingsBase, s("Rezervasyon"), s("MADI Soyad Ad Seklinde Olussun"),
                     s(c.surnameFirst));
        const qint64 id = identityRecord({{s("ADI"), s("AYSE")}, {s("SOYADI"), s("KAYA")}});
        const Reservation person =
            addReservation(++kno, s("201"), s("R"), s("2026-03-14 00:00:00"), s("AYSE"), s("KAYA"));
        addPerson(kno, 2, s("ALI"), s("KAYA"));
        prompts.answer(true);
        transfer(person, id);
        EXPECT_EQ(hotelScalar(s("SELECT MADI1 FROM RES WHERE KNO=?"), {kno}).toString(), s(c.line));
    }
}

TEST_P(TransferTest, NameLineIsLeftAloneWhenTheOptionIsOff)
{
    WriteSetting(kSettingsBase, s("Rezervasyon"),
                 s("Profilleri açtıktan sonra rezervasyondaki MADI alanını değiştir"), s("0"));
    const qint64 id = identityRecord({{s("ADI"), s("AYSE")}, {s("SOYADI"), s("KAYA")}});
    const Reservation person =
        addReservation(30, s("301"), s("R"), s("2026-03-14 00:00:00"), s("AYSE"), s("KAYA"));
    hotelSql(s("UPDATE RES SET MADI1='ELLE YAZILDI' WHERE KNO=30"));
    prompts.answer(true);
    transfer(person, id);
    EXPECT_EQ(hotelScalar(s("SELECT MADI1 FROM RES WHERE KNO=30")).toString(), s("ELLE YAZILDI"));
}

TEST_P(TransferTest, ApostrophesInNamesAreWrittenAsTheyAre)
{
    const qint64 id = identityRecord({{s("ADI"), s("D'ARCY")}, {s("SOYADI"), s("O'NEIL")}});
    const Reservation person =
        addReservation(40, s("401"), s("R"), s("2026-03-14 00:00:00"), s("DARCY"), s("ONEIL"));
    prompts.answer(true);
    transfer(person, id);
    const Reservation after = listed(person.personId);
    EXPECT_EQ(after.name, s("D'ARCY"));
    EXPECT_EQ(after.surname, s("O'NEIL"));
    EXPECT_EQ(hotelScalar(s("SELECT MADI1 FROM RES WHERE KNO=40")).toString(), s("O'NEIL D'ARCY"));
    EXPECT_EQ(cardText(500, "SOYAD"), s("O'NEIL"));
}

TEST_P(TransferTest, DeclinedQuestionWritesNothing)
{
    hotelSql(s("INSERT INTO MISAFIR (MID, AD) VALUES (57, 'ESKI')"));
    const qint64 id = identityRecord({{s("ADI"), s("ALI")}, {s("SOYADI"), s("KAYA")}});
    const Reservation withCard =
        addReservation(50, s("501"), s("R"), s("2026-03-14 00:00:00"), s("A"), s("B"), 57);
    const Reservation withoutCard =
        addReservation(51, s("502"), s("R"), s("2026-03-14 00:00:00"), s("C"), s("D"));
    for (const Reservation &person : {withCard, withoutCard}) {
        prompts.answer(false);
        EXPECT_EQ(errorOf([&] { transfer(person, id); }), s("Aktarım İptal Edildi"));
        EXPECT_EQ(listed(person.personId).name, person.name);
    }
    EXPECT_EQ(counter(), 500);
    EXPECT_EQ(cardText(57, "AD"), s("ESKI"));
    EXPECT_EQ(hotelScalar(s("SELECT COUNT(*) FROM MISAFIR")).toInt(), 1);
    EXPECT_EQ(hotelScalar(s("SELECT COUNT(*) FROM RES WHERE MADI1 IS NOT NULL")).toInt(), 0);
    EXPECT_EQ(scalar(s("SELECT COALESCE(AKTARILDI,0) FROM KIMLIK WHERE KIMLIKID=?"), {id}).toInt(),
              0);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_P(TransferTest, MissingCounterRowIsRefusedInsteadOfReusingNumberZero)
{
    hotelSql(s("DELETE FROM SAYACLAR WHERE TABLENAME='MISAFIR'"));
    const qint64 id = identityRecord({{s("ADI"), s("ALI")}});
    const Reservation person =
        addReservation(60, s("601"), s("R"), s("2026-03-14 00:00:00"), s("A"), s("B"));
    prompts.answer(true);
    EXPECT_TRUE(errorOf([&] { transfer(person, id); }).contains(s("SAYACLAR")));
    EXPECT_EQ(hotelScalar(s("SELECT COUNT(*) FROM MISAFIR")).toInt(), 0);
    EXPECT_EQ(listed(person.personId).cardId, QString());
}

TEST_P(TransferTest, ShortImageColumnIsWidenedOnRequest)
{
    const QString longPath = s("/home/desk/") + QString(120, QLatin1Char('x')) + s(".jpg");
    const qint64 id = identityRecord({{s("ONYUZ"), longPath}});
    const Reservation person =
        addReservation(70, s("701"), s("R"), s("2026-03-14 00:00:00"), s("A"), s("B"));
    if (GetParam() == Backend::SQLite) {
        // SQLite keeps text of any length: no question, the path goes in whole.
        prompts.answer(true);
        transfer(person, id);
        EXPECT_EQ(cardText(500, "KIMLIKON"), longPath);
        return;
    }
    prompts.answer(true).answer(true);
    EXPECT_EQ(errorOf([&] { transfer(person, id); }),
              s("Misafir Tablosu Update Edildi Aktarma İşlemini Tekrar Deneyiniz"));
    EXPECT_EQ(prompts.questions.last(),
              s("Misafir Tablosunda KIMLIKON alanı kısa geldi ;uzunluğu artırılsın mı  ? "));
    EXPECT_EQ(hotelScalar(s("SELECT COUNT(*) FROM MISAFIR")).toInt(), 0);
    EXPECT_EQ(counter(), 501) << "the number taken stays used";
    // Pressed again, the widened columns take the path.
    prompts.answer(true);
    EXPECT_EQ(transfer(person, id), 501);
    EXPECT_EQ(cardText(501, "KIMLIKON"), longPath);
}

INSTANTIATE_TEST_SUITE_P(Backends, TransferTest,
                         ::testing::Values(Backend::SQLite, Backend::PostgreSQL), backendName);
