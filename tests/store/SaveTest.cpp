// Saving the form, loading a record and counting transfers, on SQLite and PostgreSQL.
#include "core/EException.h"
#include "store/RecordList.h"
#include "core/SettingsStore.h"
#include "store/SqlDialect.h"
#include "StoreFixture.h"
#include "TestText.h"

#include <QSqlRecord>

namespace {

QDateTime stamp(const QVariant &v)
{
    return storedDateTime(v).value_or(QDateTime());
}

} // namespace

using SaveTest = StoreFixture;

TEST_P(SaveTest, FirstSaveInsertsWithNewRowDefaults)
{
    fillForm(s("YILMAZ"), QString(), s("12345678901"));
    const qint64 id = store->saveForm();
    EXPECT_EQ(form.text(s("EDIT_KIMLIKID")), QString::number(id));
    const QSqlRecord row = *store->record(id);
    EXPECT_EQ(stamp(row.value(s("TARIH"))), QDateTime(QDate(2026, 3, 14), QTime(0, 0)));
    EXPECT_EQ(stamp(row.value(s("SAAT"))), QDateTime(QDate(1899, 12, 30), QTime(10, 30, 15)));
    EXPECT_EQ(stamp(row.value(s("KAYITZAMANI"))), QDateTime(QDate(2026, 3, 14), QTime(10, 30, 15)));
    EXPECT_FALSE(row.value(s("SILINDI")).toBool());
    EXPECT_FALSE(row.value(s("SILINDI")).isNull());
    EXPECT_EQ(row.value(s("AKTARILDI")).toInt(), 0);
    EXPECT_FALSE(row.value(s("AKTARILDI")).isNull());
    EXPECT_EQ(row.value(s("SOYADI")).toString(), s("YILMAZ"));
    // The list shows it as its current row.
    EXPECT_EQ(store->list().currentId(), id);
}

TEST_P(SaveTest, SecondSaveUpdatesTheSameRowAndEmptyBoxesKeepValues)
{
    fillForm(s("YILMAZ"), s("U123"));
    form.setText(s("EDIT_EMAIL"), s("a@b.c"));
    const qint64 id = store->saveForm();
    form.setText(s("EDIT_EMAIL"), QString());
    form.setText(s("EDIT_SOYADI"), s("YILDIZ"));
    EXPECT_EQ(store->saveForm(), id);
    EXPECT_EQ(rowCount(), 1);
    const QSqlRecord row = *store->record(id);
    EXPECT_EQ(row.value(s("SOYADI")).toString(), s("YILDIZ"));
    EXPECT_EQ(row.value(s("EMAIL")).toString(), s("a@b.c"));
    // After clearing the form the next save is a new row.
    fillForm(s("KAYA"));
    EXPECT_NE(store->saveForm(), id);
    EXPECT_EQ(rowCount(), 2);
}

TEST_P(SaveTest, SavedRowStaysEditableWhenTheSearchDoesNotListIt)
{
    fillForm(s("YILMAZ"));
    const qint64 id = store->saveForm();
    // A row of an earlier day, loaded and saved again from the form.
    sql(s("UPDATE KIMLIK SET TARIH=? WHERE KIMLIKID=?"),
        {SqlDialect(GetParam() == Backend::SQLite ? SqlDialect::Embedded : SqlDialect::PostgreSql)
             .dateTimeValue(QDate(2020, 1, 1).startOfDay()),
         id});
    form.setText(s("EDIT_ADI"), s("FATMA"));
    EXPECT_EQ(store->saveForm(), id);
    EXPECT_EQ(store->saveForm(), id);
    EXPECT_EQ(rowCount(), 1);
}

TEST_P(SaveTest, ColumnRulesCutTextReadDatesAndKeepThePhone)
{
    fillForm(s("YILMAZ"));
    form.setText(s("EDIT_MEDENIHALI"), s("EVLİ"));
    form.setText(s("EDIT_COUTTARIHI"), s("15.03.2026"));
    form.setText(s("EDIT_TELEFON"), s("0532 111 22 33"));
    form.setText(s("EDIT_PASS_LINE1"), s("P<TURYILMAZ<<AYSE"));
    const qint64 id = store->saveForm();
    const QSqlRecord row = *store->record(id);
    EXPECT_EQ(row.value(s("MEDENIHALI")).toString(), s("E"));
    EXPECT_TRUE(row.value(s("CITARIHI")).isNull()); // an empty box stores nothing
    EXPECT_EQ(stamp(row.value(s("COUTTARIHI"))), QDate(2026, 3, 15).startOfDay());
    EXPECT_EQ(row.value(s("TEL")).toString(), s("0532 111 22 33"));

    // Loading gives the same texts back, and the unstored box stays empty.
    IdentityForm loaded;
    store->loadRecord(id, loaded);
    EXPECT_EQ(loaded.text(s("EDIT_TELEFON")), s("0532 111 22 33"));
    EXPECT_EQ(loaded.text(s("EDIT_COUTTARIHI")), s("15.03.2026"));
    EXPECT_EQ(loaded.text(s("EDIT_KIMLIKID")), QString::number(id));
    EXPECT_EQ(loaded.text(s("EDIT_CITARIHI")), QString());
    EXPECT_EQ(loaded.text(s("EDIT_PASS_LINE1")), QString());
    EXPECT_THROW(store->loadRecord(id + 1000, loaded), EException);
}

TEST_P(SaveTest, DuplicateCheckYesWritesTheNewScanOverTheFoundRow)
{
    setDuplicateCheck(true);
    fillForm(s("YILMAZ"), s("XU1234"));
    form.setText(s("EDIT_ONYUZ"), s("/arsiv/kimlik1.jpg"));
    form.setText(s("Edit_ODANO"), s("101"));
    form.setText(s("EDIT_CITARIHI"), s("10.03.2026"));
    form.setText(s("EDIT_EMAIL"), s("eski@posta.tr"));
    const qint64 first = store->saveForm();

    // The guest comes back: a new scan, a new room and arrival, no e-mail.
    fillForm(s("YILMAZ"), s("U123"));
    form.setText(s("EDIT_ONYUZ"), s("/arsiv/kimlik2.jpg"));
    form.setText(s("Edit_ODANO"), s("305"));
    form.setText(s("EDIT_CITARIHI"), s("14.03.2026"));
    prompts.answer(true);
    bool loadedSignal = false;
    QObject::connect(store.get(), &IdentityStore::recordLoaded,
                     [&](qint64 id) { loadedSignal = id == first; });
    EXPECT_EQ(store->saveForm(), first);
    ASSERT_EQ(prompts.questions.size(), 1);
    EXPECT_EQ(prompts.questions[0], s("Bu TCKimlik Nosunda Bir Kayıt Zaten Var Güncellensin mi ?"));
    EXPECT_TRUE(loadedSignal);
    const QSqlRecord stored = *store->record(first);
    EXPECT_EQ(stored.value(s("ODANO")).toString(), s("305"));
    EXPECT_EQ(stored.value(s("ONYUZ")).toString(), s("/arsiv/kimlik2.jpg"));
    EXPECT_EQ(stored.value(s("PASS_NO")).toString(), s("U123"));
    EXPECT_EQ(storedDateTime(stored.value(s("CITARIHI")))->date(), QDate(2026, 3, 14));
    EXPECT_EQ(stored.value(s("EMAIL")).toString(), s("eski@posta.tr"))
        << "an empty box clears nothing";
    // The form shows the row as stored, under its number.
    EXPECT_EQ(form.text(s("Edit_ODANO")), s("305"));
    EXPECT_EQ(form.text(s("EDIT_ONYUZ")), s("/arsiv/kimlik2.jpg"));
    EXPECT_EQ(form.text(s("EDIT_EMAIL")), s("eski@posta.tr"));
    EXPECT_EQ(form.text(s("EDIT_KIMLIKID")), QString::number(first));
    EXPECT_EQ(rowCount(), 1);
    // The list stays filtered on the number.
    EXPECT_EQ(store->list().criteria().passNo, s("U123"));
}

TEST_P(SaveTest, DuplicateCheckDoesNotAskAboutTheRowTheFormWasLoadedFrom)
{
    setDuplicateCheck(true);
    fillForm(s("YILMAZ"), QString(), s("11111111111"));
    form.setText(s("Edit_ODANO"), s("101"));
    const qint64 first = store->saveForm();
    form.clear();
    store->loadRecord(first, form);
    form.setText(s("Edit_ODANO"), s("102"));
    EXPECT_EQ(store->saveForm(), first);
    EXPECT_TRUE(prompts.questions.isEmpty());
    EXPECT_EQ(store->record(first)->value(s("ODANO")).toString(), s("102"));
    EXPECT_EQ(rowCount(), 1);
}

TEST_P(SaveTest, DuplicateCheckNoAddsASecondRow)
{
    setDuplicateCheck(true);
    fillForm(s("YILMAZ"), QString(), s("11111111111"));
    store->saveForm();
    fillForm(s("YILMAZ"), QString(), s("11111111111"));
    prompts.answer(false);
    store->saveForm();
    EXPECT_EQ(prompts.questions.size(), 1);
    EXPECT_EQ(rowCount(), 2);
    // A deleted row is no duplicate.
    sql(s("UPDATE KIMLIK SET SILINDI=%1").arg(GetParam() == Backend::SQLite ? s("1") : s("TRUE")));
    fillForm(s("YILMAZ"), QString(), s("11111111111"));
    store->saveForm();
    EXPECT_EQ(prompts.questions.size(), 1);
    EXPECT_EQ(rowCount(), 3);
}

TEST_P(SaveTest, DuplicateCheckWithoutNumbersSavesANewRowWithoutAsking)
{
    setDuplicateCheck(true);
    fillForm(s("YILMAZ"));
    store->saveForm();
    fillForm(s("KAYA"));
    store->saveForm();
    EXPECT_TRUE(prompts.questions.isEmpty());
    EXPECT_EQ(rowCount(), 2);
}

TEST_P(SaveTest, AFormThatNamesNobodyIsRefusedNamingWhatIsMissing)
{
    // An unrecognised scan: a type, an image and the hotel fields, no one.
    form.setText(s("EDIT_BELGETIPI"), s("KIMLIK"));
    form.setText(s("EDIT_ONYUZ"), s("/arsiv/kimlik1.jpg"));
    form.setText(s("Edit_ODANO"), s("101"));
    try {
        store->saveForm();
        FAIL() << "saved a record of nobody";
    } catch (const EException &e) {
        EXPECT_TRUE(e.message().startsWith(s("Soyadı ya da belge numarası (TC Kimlik No, Pass No, "
                                             "Nüfus Seri No) yok")))
            << qPrintable(e.message());
    }
    EXPECT_TRUE(status.last().startsWith(s("Kaydedilemedi : Soyadı ya da belge numarası")));
    EXPECT_EQ(rowCount(), 0);
    EXPECT_TRUE(form.text(s("EDIT_KIMLIKID")).isEmpty());

    // A number alone names the guest; a save-only scan keeps its image.
    form.setText(s("EDIT_SERINO"), s("123456"));
    EXPECT_GT(store->saveForm(), 0);
    form.clear();
    form.setText(s("EDIT_BELGETIPI"), s("Sadece Kaydet !"));
    form.setText(s("EDIT_ONYUZ"), s("/arsiv/kimlik2.jpg"));
    EXPECT_GT(store->saveForm(), 0);
    EXPECT_EQ(rowCount(), 2);
}

TEST_P(SaveTest, ASecondRecordOfOneDocumentOnOneDayIsAddedOnlyOnYes)
{
    fillForm(s("SPECIMEN"), s("U1234567"));
    const qint64 first = store->saveForm();

    // The same passport read again: Enter answers "Hayır", nothing is added.
    fillForm(s("SPECIMEN"), s("U1234567"));
    prompts.pressEnter();
    EXPECT_EQ(store->saveForm(), 0);
    EXPECT_EQ(prompts.defaultNo,
              QStringList{s("U1234567 numaralı belge bugün zaten kaydedildi (No %1). İkinci bir "
                            "kayıt eklensin mi ?")
                              .arg(first)});
    EXPECT_EQ(rowCount(), 1);
    EXPECT_TRUE(form.text(s("EDIT_KIMLIKID")).isEmpty());
    EXPECT_EQ(status.last(), s("Kaydedilmedi : bu belge bugün No %1 ile kayıtlı.").arg(first));

    // "Evet" adds it; the identity number counts when there is no passport.
    prompts.answer(true);
    EXPECT_GT(store->saveForm(), first);
    EXPECT_EQ(rowCount(), 2);
    fillForm(s("YILMAZ"), QString(), s("12345678901"));
    store->saveForm();
    fillForm(s("YILMAZ"), QString(), s("12345678901"));
    prompts.answer(false);
    EXPECT_EQ(store->saveForm(), 0);
    EXPECT_EQ(prompts.questions.size(), 3);
    EXPECT_EQ(rowCount(), 3);

    // The next day the guest may come again without a question.
    clock.set(QDateTime(QDate(2026, 3, 15), QTime(9, 0)));
    fillForm(s("SPECIMEN"), s("U1234567"));
    store->saveForm();
    EXPECT_EQ(prompts.questions.size(), 3);
    EXPECT_EQ(rowCount(), 4);
}

TEST_P(SaveTest, EverySaveConfirmsItselfInTheStatusLine)
{
    fillForm(s("YILMAZ"));
    const qint64 id = store->saveForm();
    EXPECT_EQ(status.last(), s("Kaydedildi (No %1)").arg(id));
}

TEST_P(SaveTest, AnImpossibleDateIsRefusedNamingItsBoxAndKeptInTheForm)
{
    fillForm(s("YILMAZ"));
    form.setText(s("EDIT_DOGUMTARIHI"), s("21.06.1986"));
    const qint64 id = store->saveForm();
    const struct {
        const char *box;
        const char *text;
        const char *label;
    } cases[] = {{"EDIT_DOGUMTARIHI", "31.02.1986", "Doğum Tarihi"},
                 {"EDIT_CITARIHI", "31.02.2011", "Geliş - Ayrılış"},
                 {"EDIT_PASS_EXPIRE", "00.13.2030", "EDIT_PASS_EXPIRE"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.box);
        form.setText(s(c.box), s(c.text));
        form.setText(s("EDIT_SOYADI"), s("YILDIZ"));
        try {
            store->saveForm();
            FAIL() << "the save reported success";
        } catch (const EException &e) {
            EXPECT_TRUE(e.message().contains(s(c.label) + s(" (") + s(c.text) + s(")")))
                << qPrintable(e.message());
            EXPECT_EQ(status.last(), s("Kaydedilemedi : ") + e.message());
        }
        // Nothing written, nothing typed dropped.
        EXPECT_EQ(store->record(id)->value(s("SOYADI")).toString(), s("YILMAZ"));
        EXPECT_EQ(form.text(s(c.box)), s(c.text));
        form.setText(s(c.box), QString());
    }
    EXPECT_EQ(rowCount(), 1);
}

// A long name is stored whole, also in a table made by an older version
// with 25 characters; a value longer than any column holds is refused
// naming its box, and nothing is written.
TEST_P(SaveTest, LongValuesAreStoredWholeOrRefusedNamingTheBox)
{
    if (GetParam() == Backend::PostgreSQL) {
        database->connection();
        sql(s("ALTER TABLE KIMLIK ALTER COLUMN SOYADI TYPE VarChar (25)"));
        database->close(); // the next opening widens it again
    }
    const QString surname = s("WOLFESCHLEGELSTEINHAUSENBERGER"); // 30 letters
    fillForm(surname + s("Ş"));
    const qint64 id = store->saveForm();
    EXPECT_EQ(store->record(id)->value(s("SOYADI")).toString(), surname + s("Ş"));

    fillForm(s("KISA"));
    form.setText(s("EDIT_KANGRUBU"), s("0 RH POZİTİF"));
    try {
        store->saveForm();
        FAIL() << "the save reported success";
    } catch (const EException &e) {
        EXPECT_TRUE(e.message().contains(s("Kan (12 karakter, en çok 10)")))
            << qPrintable(e.message());
    }
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(form.text(s("EDIT_KANGRUBU")), s("0 RH POZİTİF"));
}

TEST_P(SaveTest, RefusedRowAsksCloseAndOpenAndRaises)
{
    fillForm(s("YILMAZ"));
    store->saveForm();
    sql(s("DROP TABLE KIMLIK"));
    fillForm(s("KAYA"));
    prompts.answer(false);
    try {
        store->saveForm();
        FAIL() << "the save reported success";
    } catch (const EException &e) {
        ASSERT_EQ(prompts.questions.size(), 1);
        EXPECT_EQ(prompts.questions[0], e.message() + s(" Close & Open ?"));
    }
    EXPECT_EQ(form.text(s("EDIT_SOYADI")), s("KAYA")) << "the form keeps its texts";
}

TEST_P(SaveTest, TransferCounterRises)
{
    fillForm(s("YILMAZ"));
    const qint64 id = store->saveForm();
    store->raiseTransferCount(id);
    store->raiseTransferCount(id);
    EXPECT_EQ(store->record(id)->value(s("AKTARILDI")).toInt(), 2);
    sql(s("UPDATE KIMLIK SET AKTARILDI=NULL"));
    store->raiseTransferCount(id);
    EXPECT_EQ(store->record(id)->value(s("AKTARILDI")).toInt(), 1);
    EXPECT_THROW(store->raiseTransferCount(id + 99), EException);
}

INSTANTIATE_TEST_SUITE_P(Backends, SaveTest,
                         ::testing::Values(Backend::SQLite, Backend::PostgreSQL), backendName);
