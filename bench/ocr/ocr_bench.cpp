// Word extraction per image and profile, through the real plugin, on pages
// drawn at 300 dpi. Compare with tesseract_baseline.sh on the same images.
//
//   build/bin/ocr_bench --benchmark_repetitions=3

#include "ocr/EngineLoader.h"
#include "ocr/OcrEngine.h"
#include "SampleDocuments.h"
#include "ocr/WordExtraction.h"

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
        loader.loadEngine(EngineLoader::defaultLibraryPath());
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

// The parts alone, through the engine interface: recognition as the plain
// tesseract command does it (open, recognise, text), and orientation.
void engineStep(benchmark::State &state, bool passport, bool orientation)
{
    Setup &s = setup();
    const QByteArray image = (passport ? s.passport : s.card).toUtf8();
    OcrEngine *engine = s.loader.engine();
    engine->loadProfile("DocumentArchiving_Accuracy");
    for (auto _ : state) {
        OcrDocument *document = engine->openImageDocument(image.constData());
        int code = 0;
        if (orientation)
            benchmark::DoNotOptimize(document->page(0)->detectOrientation(code));
        else
            benchmark::DoNotOptimize(document->process() && !document->plainText().empty());
        document->close();
    }
}

} // namespace

BENCHMARK_CAPTURE(engineStep, card_recognition, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(engineStep, card_orientation, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(engineStep, passport_recognition, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(engineStep, passport_orientation, true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wordExtraction, card_speed, false, "DocumentArchiving_Speed")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wordExtraction, card_accuracy, false, "DocumentArchiving_Accuracy")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wordExtraction, passport_speed, true, "DocumentArchiving_Speed")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wordExtraction, passport_accuracy, true, "DocumentArchiving_Accuracy")
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    setup().loader.unloadEngine(); // before the libraries' own teardown at exit
    benchmark::Shutdown();
    return 0;
}
