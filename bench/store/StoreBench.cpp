// The identity store with 1,000,000 rows in the embedded database, spread
// over ten years: opening the record list for one day with a surname filter,
// one save, and the memory the list takes when a search matches every row.
//
// The database is built once into $VESIKON_BENCH_DIR (default
// /tmp/vesikon-store-bench-tr) and reused by later runs.
#include "core/AppContext.h"
#include "core/AppValues.h"
#include "store/IdentityDatabase.h"
#include "core/IdentityForm.h"
#include "store/IdentityStore.h"
#include "core/SettingsStore.h"
#include "core/StatusSink.h"
#include "core/SystemClock.h"
#include "core/UserPrompts.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QSqlQuery>

#include <sys/resource.h>

namespace {

constexpr int kRows = 1000000;
const QDate kFirstDay(2016, 1, 1);
constexpr int kDays = 3653;

class Quiet : public UserPrompts, public StatusSink
{
public:
    bool askYesNo(const QString &) override { return false; }
    void showMessage(const QString &) override {}
    void showError(const QString &) override {}
    void showWarning(const QString &) override {}
    void showStatus(const QString &) override {}
};

// A clock fixed on a day in the middle of the data.
class FixedClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime(QDate(2021, 6, 15), QTime::currentTime()); }
};

// Turkish surnames as the cards print them, and a few foreign ones.
const char *kSurnames[] = {"YILMAZ", "KAYA",   "DEMİR",    "ŞAHİN",   "ÇELİK", "YILDIZ", "YILDIRIM",
                           "ÖZTÜRK", "AYDIN",  "ÖZDEMİR",  "ARSLAN",  "DOĞAN", "KILIÇ",  "ASLAN",
                           "ÇETİN",  "KARA",   "KOÇ",      "KURT",    "ÖZKAN", "ŞİMŞEK", "MÜLLER",
                           "SMITH",  "PETERS", "JANSSENS", "O'BRIEN", "ROSSI", "GARCIA", "IVANOV"};

long peakKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct Bench {
    Quiet quiet;
    FixedClock clock;
    IdentityForm form;
    AppValues values;
    std::unique_ptr<IdentityDatabase> database;
    std::unique_ptr<IdentityStore> store;

    Bench()
    {
        const QString dir = qEnvironmentVariable("VESIKON_BENCH_DIR",
                                                 QStringLiteral("/tmp/vesikon-store-bench-tr"));
        QDir().mkpath(dir);
        qputenv("VESIKON_HOME", dir.toUtf8());
        WriteSetting(kSettingsBase, QStringLiteral("Kimlik Veritabani"),
                     QStringLiteral("Connection String"),
                     QStringLiteral("Provider=SQLite;Data Source=db/NOVRAKIMLIK.db"));
        database = std::make_unique<IdentityDatabase>();
        store = std::make_unique<IdentityStore>(*database,
                                                AppContext{form, values, quiet, quiet, clock});
        fill();
    }

    void fill()
    {
        DatabaseConnection &db = database->connection();
        QSqlQuery count(db.database());
        count.exec(QStringLiteral("SELECT COUNT(*) FROM KIMLIK"));
        const int have = count.next() ? count.value(0).toInt() : 0;
        if (have >= kRows)
            return;
        std::fprintf(stderr, "building %d rows ...\n", kRows - have);
        QRandomGenerator random(42);
        db.database().transaction();
        QSqlQuery insert(db.database());
        insert.prepare(
            QStringLiteral("INSERT INTO KIMLIK (BELGETIPI, TCNO, SOYADI, ADI, PASS_NO, "
                           "DOGUMTARIHI, ODANO, TARIH, SAAT, "
                           "KAYITZAMANI, SILINDI, AKTARILDI) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)"));
        const SqlDialect &dialect = db.dialect();
        for (int i = have; i < kRows; ++i) {
            const QDate day = kFirstDay.addDays(qint64(i) * kDays / kRows);
            const QTime time(8 + i % 12, i % 60, i % 59);
            insert.addBindValue(QStringLiteral("T.C. KIMLIK KARTI"));
            insert.addBindValue(QString::number(10000000000LL + i));
            insert.addBindValue(
                QString::fromUtf8(kSurnames[random.bounded(int(std::size(kSurnames)))]));
            insert.addBindValue(QStringLiteral("AD%1").arg(i % 500));
            insert.addBindValue(QStringLiteral("U%1").arg(i, 8, 10, QLatin1Char('0')));
            insert.addBindValue(
                dialect.dateTimeValue(QDate(1950, 1, 1).addDays(i % 20000).startOfDay()));
            insert.addBindValue(QString::number(100 + i % 400));
            insert.addBindValue(dialect.dateTimeValue(day.startOfDay()));
            insert.addBindValue(dialect.dateTimeValue(QDateTime(QDate(1899, 12, 30), time)));
            insert.addBindValue(dialect.dateTimeValue(QDateTime(day, time)));
            insert.addBindValue(0);
            insert.addBindValue(i % 3 == 0 ? 0 : 1);
            insert.exec();
        }
        db.database().commit();
        QSqlQuery(db.database()).exec(QStringLiteral("ANALYZE"));
    }
};

Bench &bench()
{
    static Bench instance;
    return instance;
}

void BM_OpenListOneDayWithSurname(benchmark::State &state)
{
    RecordList &list = bench().store->list();
    SearchCriteria criteria;
    criteria.first = criteria.last = QDate(2019, 4, 17);
    criteria.surname = QStringLiteral("YIL");
    list.setCriteria(criteria);
    for (auto _ : state) {
        list.open();
        benchmark::DoNotOptimize(list.rowCount());
    }
    state.counters["rows"] = list.rowCount();
}
BENCHMARK(BM_OpenListOneDayWithSurname)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The clerk types the name in lower case: every name of the day goes through
// the Turkish fold on both sides.
void BM_OpenListOneDayWithLowerCaseTurkishSurname(benchmark::State &state)
{
    RecordList &list = bench().store->list();
    SearchCriteria criteria;
    criteria.first = criteria.last = QDate(2019, 4, 17);
    criteria.surname = QStringLiteral("öztürk");
    list.setCriteria(criteria);
    for (auto _ : state) {
        list.open();
        benchmark::DoNotOptimize(list.rowCount());
    }
    state.counters["rows"] = list.rowCount();
}
BENCHMARK(BM_OpenListOneDayWithLowerCaseTurkishSurname)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same over a month, where the fold runs on about 8,300 rows.
void BM_OpenListOneMonthWithLowerCaseTurkishName(benchmark::State &state)
{
    RecordList &list = bench().store->list();
    SearchCriteria criteria;
    criteria.first = QDate(2019, 4, 1);
    criteria.last = QDate(2019, 4, 30);
    criteria.surname = QStringLiteral("şahin");
    list.setCriteria(criteria);
    for (auto _ : state) {
        list.open();
        benchmark::DoNotOptimize(list.rowCount());
    }
    state.counters["rows"] = list.rowCount();
}
BENCHMARK(BM_OpenListOneMonthWithLowerCaseTurkishName)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_SaveOneRecord(benchmark::State &state)
{
    Bench &b = bench();
    // The list shows the fixed day, as the desk's list shows today.
    b.store->list().resetCriteria();
    int n = 0;
    for (auto _ : state) {
        b.form.clear();
        b.form.setText(QStringLiteral("EDIT_SOYADI"), QStringLiteral("KAYDEDILEN"));
        b.form.setText(QStringLiteral("EDIT_ADI"), QString::number(++n));
        b.form.setText(QStringLiteral("EDIT_TCNO"), QStringLiteral("99999999999"));
        b.form.setText(QStringLiteral("EDIT_DOGUMTARIHI"), QStringLiteral("07.05.1980"));
        benchmark::DoNotOptimize(b.store->saveForm());
    }
    // Leave the day as it was, so that every run measures the same list.
    QSqlQuery(b.database->connection().database())
        .exec(QStringLiteral("DELETE FROM KIMLIK WHERE SOYADI='KAYDEDILEN'"));
}
BENCHMARK(BM_SaveOneRecord)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_ListOverTenYears(benchmark::State &state)
{
    RecordList &list = bench().store->list();
    SearchCriteria criteria;
    criteria.first = kFirstDay;
    criteria.last = kFirstDay.addDays(kDays);
    list.setCriteria(criteria);
    const long before = peakKb();
    for (auto _ : state) {
        list.open();
        benchmark::DoNotOptimize(list.rowCount());
    }
    state.counters["rows_held"] = list.rowCount();
    state.counters["peak_rss_growth_MB"] = double(peakKb() - before) / 1024.0;
    state.counters["peak_rss_MB"] = double(peakKb()) / 1024.0;
}
BENCHMARK(BM_ListOverTenYears)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
