#include "cli/WordsCommand.h"

#include "cli/CliBackends.h"
#include "cli/CliContext.h"
#include "cli/CliIo.h"
#include "core/EException.h"
#include "ocr/EngineLoader.h"
#include "ocr/EngineStartup.h"
#include "core/HomeFolder.h"
#include "core/AppValues.h"
#include "core/Settings.h"
#include "ocr/WordExtraction.h"
#include "session/ReadingSession.h"
#include "session/WorkingImageFile.h"

#include <QDir>

namespace {

struct WordsOptions {
    bool accurate = false;
    double resolution = -1; // from the settings unless given
    QString image;
};

bool parse(const QStringList &arguments, WordsOptions &options)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        if (a == QLatin1String("--")) {
            // The rest is the image, whatever it is named.
            if (!options.image.isEmpty() || i + 2 != arguments.size())
                return false;
            options.image = arguments[i + 1];
            break;
        }
        if (a == QLatin1String("--accurate")) {
            options.accurate = true;
        } else if (a == QLatin1String("--resolution") && i + 1 < arguments.size()) {
            bool ok = false;
            options.resolution = arguments[++i].toDouble(&ok);
            if (!ok || options.resolution < 0)
                return false;
        } else if (a.startsWith(QLatin1String("--")) || !options.image.isEmpty()) {
            return false;
        } else {
            options.image = a;
        }
    }
    return !options.image.isEmpty();
}

int run(CliBackends &backends, const QStringList &arguments)
{
    WordsOptions options;
    if (!parse(arguments, options)) {
        CliIo::err(
            QStringLiteral("Usage: vesikon-cli words [--accurate] [--resolution DPI] IMAGE"));
        return CliExit::BadUsage;
    }
    const QString configFolder = HomeFolder::file(QStringLiteral("Config/"));
    QDir().mkpath(configFolder);
    EngineLoader &loader = backends.engine();
    QString warning;
    const QString problem = StartEngine(loader, 0, QStringLiteral("vesikon-cli"),
                                        configFolder + QStringLiteral("OCRLog.txt"), &warning);
    if (!warning.isEmpty())
        CliIo::err(warning);
    if (!problem.isEmpty()) {
        CliIo::err(problem);
        return CliExit::Unreadable;
    }
    double resolution =
        options.resolution >= 0 ? options.resolution : AppValues::configuredResolution();
    const QString profile = ProfileFor(options.accurate, Settings::text(Setting::AccurateProfile),
                                       Settings::text(Setting::FastProfile));
    try {
        // The page as a read gives it to the engine: grey, with the
        // resolution stated (a photo's own 72 dpi would misjudge the print).
        // A file this program cannot open goes to the engine as it is, which
        // opens more or says why it cannot.
        const std::optional<QImage> image = ReadingSession::givenImage(options.image);
        CliContext cli;
        const std::unique_ptr<QTemporaryFile> working =
            image ? WorkingImageFile::write(image->convertToFormat(QImage::Format_Grayscale8),
                                            resolution, cli.values().tempFolder)
                  : nullptr;
        SWords words;
        const OcrOutcome outcome =
            OcrFileToWords(loader.engine(), profile, working ? working->fileName() : options.image,
                           resolution, words);
        if (outcome.listing)
            CliIo::out(*outcome.listing);
        return CliExit::Done;
    } catch (const EException &e) {
        CliIo::err(e.message());
        return CliExit::Unreadable;
    }
}

} // namespace

CliCommand wordsCommand(CliBackends &backends)
{
    return {QStringLiteral("words"), QStringLiteral("words [--accurate] [--resolution DPI] IMAGE"),
            QStringLiteral("Recognises IMAGE and prints its word list as the Debug page shows it."),
            [&backends](const QStringList &a) { return run(backends, a); }};
}
