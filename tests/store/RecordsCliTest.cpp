// vesikon-cli records answering from SQLite and from PostgreSQL.
#include "store/ConnectionString.h"
#include "ProcessRunner.h"
#include "StoreFixture.h"
#include "TestText.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

ProcessRunner::Result records(const QStringList &args)
{
    return ProcessRunner::cli(QStringList{s("records")} + args);
}

} // namespace

using RecordsCliTest = StoreFixture;

TEST_P(RecordsCliTest, SearchesAndExports)
{
    clock.set(QDateTime(QDate(2026, 3, 10), QTime(9, 5)));
    fillForm(s("O'BRIEN"), s("P1"));
    form.setText(s("EDIT_ADRES"), s("Cadde 1, \"Kat\" 2"));
    const qint64 first = store->saveForm();
    clock.set(QDateTime(QDate(2026, 3, 12), QTime(9, 0)));
    fillForm(s("KAYA"), s("P2"));
    const qint64 second = store->saveForm();
    store->raiseTransferCount(second);

    const auto json =
        records({s("--from"), s("2026-03-01"), s("--to"), s("31.03.2026"), s("--json")});
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    const QStringList lines = json.out.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2);
    const QJsonObject row = QJsonDocument::fromJson(lines[0].toUtf8()).object();
    EXPECT_EQ(row.value(s("KIMLIKID")).toString(), QString::number(first));
    EXPECT_EQ(row.value(s("SOYADI")).toString(), s("O'BRIEN"));
    EXPECT_EQ(row.value(s("TARIH")).toString(), s("2026-03-10 00:00:00"));
    EXPECT_EQ(row.value(s("SAAT")).toString(), s("1899-12-30 09:05:00"));
    EXPECT_EQ(row.keys().size(), 52);

    const auto csv = records({s("--from"), s("2026-03-01"), s("--to"), s("2026-03-31"),
                              s("--surname"), s("o'b"), s("--csv")});
    ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    const QStringList csvLines = csv.out.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(csvLines.size(), 2);
    EXPECT_TRUE(csvLines[0].startsWith(s("KIMLIKID,TARIH,SAAT,SOYADI")));
    EXPECT_TRUE(csvLines[1].contains(s("\"Cadde 1, \"\"Kat\"\" 2\"")));

    const auto pending =
        records({s("--from"), s("2026-03-01"), s("--to"), s("2026-03-31"), s("--only-pending")});
    EXPECT_EQ(pending.out.trimmed().split(QLatin1Char('\n')).size(), 2) << "header and one row";
    EXPECT_TRUE(pending.out.contains(s("O'BRIEN")));
    EXPECT_FALSE(pending.out.contains(s("KAYA")));

    const auto bad = records({s("--from"), s("31.02.2026")});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_EQ(records({s("--colour")}).exitCode, 2);
    const QString password = ConnectionString::parse(connectionString()).password();
    if (!password.isEmpty()) {
        EXPECT_FALSE(json.out.contains(password) || json.err.contains(password));
    }
}

// The clerk's typing as the command line takes it: Turkish lower case, and
// wildcard characters that are only characters.
TEST_P(RecordsCliTest, TurkishLowerCaseFindsAndWildcardsDoNot)
{
    clock.set(QDateTime(QDate(2026, 3, 10), QTime(9, 5)));
    fillForm(s("ÖZTÜRK"));
    form.setText(s("EDIT_ADI"), s("İSMAİL"));
    store->saveForm();
    fillForm(s("KILIÇ"));
    store->saveForm();
    const struct {
        const char *option;
        const char *typed;
        int rows;
    } cases[] = {{"--surname", "öztürk", 1}, {"--surname", "Öztürk", 1}, {"--surname", "kılıç", 1},
                 {"--name", "ismail", 1},    {"--name", "%", 0},         {"--name", "_", 0},
                 {"--surname", "ÖZTÜRK", 1}};
    for (const auto &c : cases) {
        const auto result = records({s("--from"), s("2026-03-01"), s("--to"), s("2026-03-31"),
                                     s(c.option), s(c.typed), s("--json")});
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        const QString out = result.out.trimmed();
        EXPECT_EQ(out.isEmpty() ? 0 : int(out.split(QLatin1Char('\n')).size()), c.rows)
            << c.option << " " << c.typed;
    }
}

// Values another program wrote: a NUL, terminal controls, right-to-left
// marks and cells a spreadsheet would run as formulas. Every row stays one
// line, nothing raw reaches the terminal, no cell is a formula.
TEST_P(RecordsCliTest, HostileStoredValuesStaySafe)
{
    clock.set(QDateTime(QDate(2026, 3, 10), QTime(9, 5)));
    fillForm(s("ILK"));
    const qint64 first = store->saveForm();
    fillForm(s("IKINCI"));
    const qint64 second = store->saveForm();
    // PostgreSQL keeps no NUL in text; SQLite (and other programs) do.
    const bool nul = GetParam() == Backend::SQLite;
    const QString hostile = s("KAYA") + (nul ? QString(QChar(0)) : QString()) + s("\x1B]0;x\x07") +
                            QChar(0x202E) + s("ZIL");
    const QString shown = s("KAYA") + (nul ? s("<U+0000>") : QString()) + s("<U+001B>]0;x<U+0007>");
    sql(s("UPDATE KIMLIK SET SOYADI=?, ADI=?, ODANO=?, TEL=? WHERE KIMLIKID=?"),
        {hostile, s("=HYPERLINK(\"http://x\")"), s("@SUM(A1)"), s("+90 532"), first});

    const QStringList range = {s("--from"), s("2026-03-01"), s("--to"), s("2026-03-31")};
    const auto csv = records(range + QStringList{s("--csv")});
    ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    const QStringList lines = csv.out.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3) << "header and two rows: " << csv.out.toStdString();
    EXPECT_TRUE(lines[1].startsWith(QString::number(first) + u','));
    EXPECT_TRUE(lines[2].startsWith(QString::number(second) + u','));
    EXPECT_TRUE(lines[1].contains(shown + s("<U+202E>ZIL"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(s("\"'=HYPERLINK(\"\"http://x\"\")\"")));
    EXPECT_TRUE(lines[1].contains(s("\"'@SUM(A1)\"")));
    EXPECT_TRUE(lines[1].contains(s("\"'+90 532\"")));

    for (const QStringList &command :
         {QStringList{s("records")} + range,
          QStringList{s("guest"), s("--id"), QString::number(first)}}) {
        SCOPED_TRACE(command.join(u' ').toStdString());
        const auto text = ProcessRunner::cli(command);
        ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
        for (const QChar c : text.out)
            EXPECT_FALSE((c.unicode() < 0x20 && c != u'\n' && c != u'\t') || c == QChar(0x202E))
                << "raw U+" << std::hex << int(c.unicode());
        EXPECT_TRUE(text.out.contains(shown));
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, RecordsCliTest,
                         ::testing::Values(Backend::SQLite, Backend::PostgreSQL), backendName);
