// The record list's search, deletion marks and repair, on SQLite and PostgreSQL.
#include "core/EException.h"
#include "store/RecordList.h"
#include "store/SearchStatement.h"
#include "store/SqlDialect.h"
#include "StoreFixture.h"
#include "TestText.h"

class ListTest : public StoreFixture
{
protected:
    // One saved row per surname on `day`.
    qint64 saveOn(const QDate &day, const QString &surname, const QString &passNo = QString())
    {
        clock.set(QDateTime(day, QTime(9, 0)));
        fillForm(surname, passNo);
        return store->saveForm();
    }
    QStringList listedSurnames()
    {
        QStringList result;
        RecordList &list = store->list();
        for (int row = 0; row < list.rowCount(); ++row)
            result.append(list.value(row, s("SOYADI")).toString());
        return result;
    }
    void search(const std::function<void(SearchCriteria &)> &change)
    {
        SearchCriteria c = store->list().criteria();
        change(c);
        store->list().setCriteria(c);
        store->list().open();
    }
    QString trueText() const { return GetParam() == Backend::SQLite ? s("1") : s("TRUE"); }
};

TEST_P(ListTest, TodayOnlyUntilTheRangeWidens)
{
    saveOn(QDate(2026, 3, 10), s("ESKI"));
    saveOn(QDate(2026, 3, 14), s("YENI1"));
    saveOn(QDate(2026, 3, 14), s("YENI2"));
    store->list().resetCriteria();
    store->list().open();
    EXPECT_EQ(listedSurnames(), (QStringList{s("YENI1"), s("YENI2")}));
    EXPECT_EQ(store->list().currentRow(), 1) << "the list stands on its last row";
    search([](SearchCriteria &c) { c.first = QDate(2026, 3, 10); });
    EXPECT_EQ(listedSurnames(), (QStringList{s("ESKI"), s("YENI1"), s("YENI2")}));
    search([](SearchCriteria &c) { c.first = c.last = QDate(2026, 3, 11); });
    EXPECT_TRUE(listedSurnames().isEmpty());
    EXPECT_FALSE(store->list().currentId());
}

TEST_P(ListTest, TextCriteriaMatchLiterallyAnywhere)
{
    saveOn(QDate(2026, 3, 14), s("O'BRIEN"), s("P1"));
    saveOn(QDate(2026, 3, 14), s("BRIENNE"), s("P2"));
    saveOn(QDate(2026, 3, 14), s("KAYA"), s("XU1234"));
    search([](SearchCriteria &c) { c.surname = s("O'BRI"); });
    EXPECT_EQ(listedSurnames(), QStringList{s("O'BRIEN")});
    search([](SearchCriteria &c) { c.surname = s("'; DROP TABLE KIMLIK; --"); });
    EXPECT_TRUE(listedSurnames().isEmpty());
    search([](SearchCriteria &c) {
        c.surname.clear();
        c.passNo = s("U123");
    });
    EXPECT_EQ(listedSurnames(), QStringList{s("KAYA")});
    search([](SearchCriteria &c) {
        c.passNo.clear();
        c.surname = s("brien");
    });
    EXPECT_EQ(listedSurnames().size(), 2) << "a name typed in lower case still matches";
    EXPECT_EQ(rowCount(), 3);
}

// One day of guests whose names and rooms hold every Turkish letter, and
// names with the characters a LIKE pattern would otherwise treat as wildcards.
TEST_P(ListTest, NamesAndRoomsMatchUnderTheTurkishFoldAndLiterally)
{
    struct Row {
        const char *surname;
        const char *name;
        const char *room;
    };
    const Row rows[] = {
        {"ÖZTÜRK", "İSMAİL", "101"},
        {"ŞAHİN", "ISMAIL", "BAHÇE-2"},
        {"KILIÇ", "AYŞE", "ÇATI-İ1"},
        {"IŞIK", "ÜMİT", "Ğ3"},
        {"DOĞAN", "GÜLŞEN", "204"},
        {"müller", "hans", "ıı5"},
        {"YÜZDE%50", "A", "1"},
        {"A_B", "A", "1"},
        {"AXB", "A", "1"},
        {"A!B", "A", "1"},
        {"A[B]", "A", "1"},
    };
    clock.set(QDateTime(QDate(2026, 3, 14), QTime(9, 0)));
    for (const Row &row : rows) {
        form.clear();
        form.setText(s("EDIT_SOYADI"), s(row.surname));
        form.setText(s("EDIT_ADI"), s(row.name));
        form.setText(s("Edit_ODANO"), s(row.room));
        store->saveForm();
    }
    enum Field { Surname, Name, Room };
    struct Case {
        Field field;
        const char *typed;
        const char *found; // surnames, comma-separated, in saving order
    };
    const Case cases[] = {
        {Surname, "öztürk", "ÖZTÜRK"},
        {Surname, "Öztürk", "ÖZTÜRK"},
        {Surname, "ÖZTÜRK", "ÖZTÜRK"},
        {Surname, "şahin", "ŞAHİN"},
        {Surname, "kılıç", "KILIÇ"},
        {Surname, "ışık", "IŞIK"},
        {Surname, "doğ", "DOĞAN"},
        {Surname, "MÜLLER", "müller"},
        // Ş, Ö, Ğ and Ç are letters of their own, not S, O, G and C.
        {Surname, "sahin", ""},
        {Surname, "ozturk", ""},
        {Surname, "dog", ""},
        {Surname, "kilic", ""},
        // Dotted or not, one I: a passport's zone writes İSMAİL as ISMAIL.
        {Name, "ismail", "ÖZTÜRK,ŞAHİN"},
        {Name, "ısmaıl", "ÖZTÜRK,ŞAHİN"},
        {Surname, "kiliç", "KILIÇ"},
        {Name, "hans", "müller"},
        {Name, "ayşe", "KILIÇ"},
        {Name, "ümit", "IŞIK"},
        {Name, "gülşen", "DOĞAN"},
        {Room, "bahçe", "ŞAHİN"},
        {Room, "çatı-i", "KILIÇ"},
        {Room, "ğ", "IŞIK"},
        {Room, "II", "müller"},
        // The characters a pattern would otherwise take as wildcards.
        {Surname, "%", "YÜZDE%50"},
        {Surname, "_", "A_B"},
        {Surname, "A_B", "A_B"},
        {Surname, "!", "A!B"},
        {Surname, "[", "A[B]"},
        {Surname, "[B]", "A[B]"},
        {Surname, "%50", "YÜZDE%50"},
    };
    for (const Case &c : cases) {
        search([&](SearchCriteria &criteria) {
            criteria = SearchCriteria{};
            criteria.first = criteria.last = QDate(2026, 3, 14);
            QString &target = c.field == Surname ? criteria.surname
                              : c.field == Name  ? criteria.name
                                                 : criteria.room;
            target = s(c.typed);
        });
        const QString found = listedSurnames().join(QLatin1Char(','));
        EXPECT_EQ(found, s(c.found)) << "typed " << c.typed;
    }
}

// The fold wraps only the name: the day's list still walks the date index.
TEST_P(ListTest, DayListWithANameStillUsesTheDateIndex)
{
    if (GetParam() != Backend::SQLite)
        GTEST_SKIP() << "the plan is SQLite's";
    SearchCriteria c;
    c.first = c.last = QDate(2026, 3, 14);
    c.surname = s("öz");
    c.name = s("is");
    const SearchStatement statement =
        SearchStatement::build(c, database->connection().dialect(), s("KIMLIKID"), 100);
    QSqlQuery plan = sql(s("EXPLAIN QUERY PLAN ") + statement.sql, statement.values);
    QString details;
    while (plan.next())
        details += plan.value(3).toString() + QLatin1Char('\n');
    EXPECT_TRUE(details.contains(s("IX_KIMLIK_TARIH"))) << details.toStdString();
}

TEST_P(ListTest, PendingOnlyLeavesOutTransferredAndUnsetRows)
{
    const qint64 sent = saveOn(QDate(2026, 3, 14), s("GONDERILDI"));
    const qint64 unset = saveOn(QDate(2026, 3, 14), s("BELIRSIZ"));
    saveOn(QDate(2026, 3, 14), s("BEKLIYOR"));
    store->raiseTransferCount(sent);
    sql(s("UPDATE KIMLIK SET AKTARILDI=NULL WHERE KIMLIKID=?"), {unset});
    search([](SearchCriteria &c) { c.onlyPending = true; });
    EXPECT_EQ(listedSurnames(), QStringList{s("BEKLIYOR")});
}

TEST_P(ListTest, DeleteAndRestoreWithTheExactQuestion)
{
    saveOn(QDate(2026, 3, 14), s("KAYA"));
    const qint64 id = saveOn(QDate(2026, 3, 14), s("YILMAZ"));
    RecordList &list = store->list();
    ASSERT_EQ(list.currentId(), id);

    // Enter answers "Hayır", the default, and changes nothing.
    prompts.pressEnter();
    EXPECT_TRUE(list.toggleDeleted(prompts).isEmpty());
    EXPECT_EQ(prompts.questions.last(),
              s("AYŞE YILMAZ (No %1) kimlik kaydını silmek istiyor musunuz ?").arg(id));
    EXPECT_EQ(prompts.defaultNo, prompts.questions);
    EXPECT_EQ(listedSurnames().size(), 2) << "No changes nothing";

    prompts.answer(true);
    EXPECT_EQ(list.toggleDeleted(prompts), s("Silindi (No %1) : AYŞE YILMAZ").arg(id));
    EXPECT_EQ(listedSurnames(), QStringList{s("KAYA")});

    search([](SearchCriteria &c) { c.withDeleted = true; });
    ASSERT_EQ(list.currentId(), id);
    const QModelIndex cell = list.index(list.currentRow(), 0);
    EXPECT_EQ(list.data(cell, Qt::BackgroundRole).value<QColor>(), QColor(255, 213, 213));
    prompts.answer(true);
    EXPECT_EQ(list.toggleDeleted(prompts), s("Geri alındı (No %1) : AYŞE YILMAZ").arg(id));
    EXPECT_EQ(prompts.questions.last(),
              s("AYŞE YILMAZ (No %1) kimlik kaydını geri almak istiyor musunuz ?").arg(id));
    search([](SearchCriteria &c) { c.withDeleted = false; });
    EXPECT_EQ(listedSurnames().size(), 2);

    // Without a current row nothing is asked.
    search([](SearchCriteria &c) { c.first = c.last = QDate(2000, 1, 1); });
    list.toggleDeleted(prompts);
    EXPECT_EQ(prompts.questions.size(), 3);
}

TEST_P(ListTest, UnsetDeletedMarkCountsAsNotDeletedAndRepairSetsIt)
{
    const qint64 id = saveOn(QDate(2026, 3, 14), s("BOS"));
    sql(s("UPDATE KIMLIK SET SILINDI=NULL WHERE KIMLIKID=?"), {id});
    store->list().open();
    EXPECT_EQ(listedSurnames(), QStringList{s("BOS")});
    store->list().repairDeleted();
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM KIMLIK WHERE SILINDI IS NULL")).toInt(), 0);
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM KIMLIK WHERE SILINDI=%1").arg(trueText())).toInt(), 0);
}

TEST_P(ListTest, ColoursFollowTheTransferMarkAndTheCheckBox)
{
    const qint64 first = saveOn(QDate(2026, 3, 14), s("A"));
    saveOn(QDate(2026, 3, 14), s("B"));
    store->raiseTransferCount(first);
    RecordList &list = store->list();
    list.open();
    const auto colour = [&](int row) { return list.data(list.index(row, 3), Qt::BackgroundRole); };
    EXPECT_FALSE(colour(0).isValid()) << "first row, transferred: window colour";
    EXPECT_EQ(colour(1).value<QColor>(), QColor(208, 248, 199));
    list.setColourPending(false);
    EXPECT_EQ(colour(1).value<QColor>(), QColor(230, 230, 230));
    EXPECT_EQ(list.headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), s("Soyadı"));
    EXPECT_EQ(list.data(list.index(0, 1), Qt::DisplayRole).toString(), s("14.03.2026"));
    EXPECT_EQ(list.data(list.index(0, 2), Qt::DisplayRole).toString(), s("09:00"));
}

TEST_P(ListTest, ResetCriteriaDoesNotSearch)
{
    saveOn(QDate(2026, 3, 14), s("A"));
    search([](SearchCriteria &c) {
        c.surname = s("A");
        c.onlyPending = true;
        c.withDeleted = true;
    });
    const int before = store->list().rowCount();
    store->list().resetCriteria();
    const SearchCriteria c = store->list().criteria();
    EXPECT_TRUE(c.surname.isEmpty());
    EXPECT_FALSE(c.onlyPending || c.withDeleted);
    EXPECT_EQ(c.first, QDate(2026, 3, 14));
    EXPECT_EQ(store->list().rowCount(), before);
}

TEST_P(ListTest, ListIsBoundedToTheNewestRows)
{
    // Rows over many days; the list keeps the newest RowLimit of them.
    const int total = RecordList::RowLimit + 5;
    DatabaseConnection &db = database->connection();
    db.database().transaction();
    QSqlQuery insert(db.database());
    insert.prepare(s("INSERT INTO KIMLIK (SOYADI, TARIH, SILINDI, AKTARILDI) VALUES (?,?,%1,0)")
                       .arg(GetParam() == Backend::SQLite ? s("0") : s("FALSE")));
    for (int i = 0; i < total; ++i) {
        insert.addBindValue(QString::number(i));
        insert.addBindValue(
            db.dialect().dateTimeValue(QDate(2026, 1, 1).addDays(i / 100).startOfDay()));
        ASSERT_TRUE(insert.exec());
    }
    db.database().commit();
    search([](SearchCriteria &c) {
        c.first = QDate(2025, 1, 1);
        c.last = QDate(2027, 1, 1);
    });
    RecordList &list = store->list();
    EXPECT_TRUE(list.truncated());
    EXPECT_EQ(list.rowCount(), RecordList::RowLimit);
    EXPECT_EQ(list.value(list.rowCount() - 1, s("SOYADI")).toString(), QString::number(total - 1));
    EXPECT_EQ(list.value(0, s("SOYADI")).toString(), s("5"));
}

INSTANTIATE_TEST_SUITE_P(Backends, ListTest,
                         ::testing::Values(Backend::SQLite, Backend::PostgreSQL), backendName);
