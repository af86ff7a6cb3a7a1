#include "session/EngineWarmUp.h"

#include "ocr/EngineLoader.h"
#include "core/PrivateFolder.h"
#include "ocr/WordExtraction.h"

#include <QImage>
#include <QTemporaryFile>

namespace {

// A few dark strokes in lines, so that the engine has something that looks
// like print to recognise (a white page is passed over before the models
// that matter are touched).
QImage madeUpPage()
{
    // One short line: small enough that a read asked for at once (a file
    // opened with the program) hardly waits for it.
    QImage page(320, 80, QImage::Format_Grayscale8);
    page.fill(255);
    for (int x = 20; x < 290; x += 18)
        for (int y = 25; y < 55; ++y)
            for (int dx = 0; dx < 4 + (x / 18) % 5; ++dx)
                page.setPixel(x + dx, y, 0);
    const int dotsPerMetre = 11811; // 300 dpi
    page.setDotsPerMeterX(dotsPerMetre);
    page.setDotsPerMeterY(dotsPerMetre);
    return page;
}

} // namespace

std::function<void()> EngineWarmUp::job(const EngineLoader &engine, const QString &profile,
                                        const QString &tempFolder)
{
    return [&engine, profile, tempFolder] {
        if (!engine.isLoaded())
            return; // the clerk was told at start; every read says it again
        PrivateFolder::make(tempFolder);
        QTemporaryFile file(tempFolder + QStringLiteral("lastimage-XXXXXX"));
        if (!file.open())
            return;
        file.close();
        if (!madeUpPage().save(file.fileName(), "TIFF"))
            return;
        double resolution = 300;
        SWords words;
        try {
            OcrFileToWords(engine.engine(), profile, file.fileName(), resolution, words);
        } catch (...) {
            // A failing engine fails the first read again, with its message.
        }
    };
}
