// Speed of the recognition's inner work: the five table scorings of one run
// over a full page of words, and the alignment of one zone line.

#include "recognize/Aligner.h"
#include "recognize/AnchorSearch.h"
#include "recognize/FieldTables.h"
#include "ReferenceDefinitions.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

SWord at(const QString &text, int cx, int cy, int halfWidth)
{
    return SWord{text, cx - halfWidth, cy - 7, cx + halfWidth, cy + 7};
}

// A scanned page of 60 words (1/150 inch): a Turkish card front and back, a
// passport zone, and printed text around them.
SWords pageOfWords()
{
    SWords w = {
        at(QStringLiteral("12345678901"), 300, 200, 45),
        at(QStringLiteral("YILMAZ"), 306, 242, 30),
        at(QStringLiteral("MEHMET ALİ"), 306, 282, 40),
        at(QStringLiteral("HASAN"), 306, 322, 25),
        at(QStringLiteral("AYŞE"), 306, 364, 20),
        at(QStringLiteral("ANKARA"), 210, 403, 30),
        at(QStringLiteral("01.02.1990"), 402, 403, 40),
        at(QStringLiteral("A12"), 267, 161, 15),
        at(QStringLiteral("34567"), 430, 161, 20),
        at(QStringLiteral("00017"), 795, 405, 20),
        at(QStringLiteral("İSTANBUL"), 703, 304, 35),
        at(QStringLiteral("KADIKOY"), 886, 306, 35),
        at(QStringLiteral("MODA"), 797, 352, 20),
        at(QStringLiteral("0123"), 671, 401, 20),
        at(QStringLiteral("0045"), 920, 400, 20),
        at(QStringLiteral("EVLİ"), 658, 254, 20),
        at(QStringLiteral("İSLAM"), 789, 252, 25),
        at(QStringLiteral("0 Rh+"), 920, 253, 25),
        at(QStringLiteral("ANKARA"), 704, 445, 30),
        at(QStringLiteral("NUFUS MUD"), 887, 449, 40),
        at(QStringLiteral("12345"), 703, 496, 25),
        at(QStringLiteral("P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<"), 620, 1500, 260),
        at(QStringLiteral("L898902C36UTO7408122F1204159ZE184226B<<<<<10"), 620, 1522, 260),
    };
    std::mt19937 rng(1453);
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPRSTUVYZ0123456789 .<ÇĞİÖŞÜ");
    std::uniform_int_distribution<int> len(3, 24), ch(0, int(alphabet.size()) - 1), x(60, 1180),
        y(60, 1700);
    while (w.size() < 60) {
        QString t;
        for (int i = len(rng); i > 0; --i)
            t.append(alphabet[ch(rng)]);
        w.append(at(t, x(rng), y(rng), int(t.size()) * 5));
    }
    return w;
}

void scoreFiveTables(benchmark::State &state,
                     AnchorResult (*find)(const SScanInfos &, const SWords &))
{
    const FieldTables tables;
    const SWords words = pageOfWords();
    for (auto _ : state) {
        for (const SScanInfos *t :
             {&tables.pass(), &tables.ger(), &tables.bel(), &tables.front(), &tables.back()})
            benchmark::DoNotOptimize(find(*t, words));
    }
}

void BM_FiveTableScorings(benchmark::State &state)
{
    scoreFiveTables(state, FindAnchor);
}

void BM_FiveTableScoringsAsDefined(benchmark::State &state)
{
    scoreFiveTables(
        state, [](const SScanInfos &t, const SWords &w) { return Reference::FindAnchor(t, w); });
}

const QString kLostCharacter = QStringLiteral("L89902C36UTO7408122F1204159ZE184226B<<<<<10");

void BM_AlignPassportLine(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(AlignToTemplate(MrzTemplates::tplPass2, kLostCharacter));
}

void BM_AlignPassportLineAsDefined(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Reference::AlignToTemplate(MrzTemplates::tplPass2, kLostCharacter));
}

} // namespace

BENCHMARK(BM_FiveTableScorings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiveTableScoringsAsDefined)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlignPassportLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AlignPassportLineAsDefined)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
