// Word extraction per image and profile, through the real plugin, on pages
// drawn at 300 dpi. Compare with tesseract_baseline.sh on the same images.
//
//   build/bin/ocr_bench --benchmark_repetitions=3

#include "EngineLoader.h"
#include "SampleDocuments.h"
#include "WordExtraction.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct Setup {
    QTemporaryDir folder;
    EngineLoader loader;
    QString card;
    QString passport;

    Setup()
    {
        card = folder.filePath(QStringLiteral("card.png"));
        passport = folder.filePath(QStringLiteral("passport.png"));
        SampleDocuments::save(SampleDocuments::idCard(), card);
        SampleDocuments::save(SampleDocuments::passportPage(), passport);
        loader.LoadEngine(EngineLoader::defaultLibraryPath());
        loader.setUpLanguage(QStringLiteral("Turkish"));
    }
};

Setup &setup()
{
    static Setup s;
    return s;
}

void wordExtraction(benchmark::State &state, bool passport, const char *profile)
{
    Setup &s = setup();
    const QString image = passport ? s.passport : s.card;
    std::size_t count = 0;
    for (auto _ : state) {
        SWords words;
        double dpi = 300;
        OcrFileToWords(s.loader.engine(), QString::fromLatin1(profile), image, dpi, words);
        count = words.size();
        benchmark::DoNotOptimize(words);
    }
    state.counters["words"] = static_cast<double>(count);
}

} // namespace

BENCHMARK_CAPTURE(wordExtraction, card_speed, false, "DocumentArchiving_Speed")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wordExtraction, card_accuracy, false, "DocumentArchiving_Accuracy")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wordExtraction, passport_speed, true, "DocumentArchiving_Speed")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wordExtraction, passport_accuracy, true, "DocumentArchiving_Accuracy")->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
