#include "cli/ScanCommands.h"

#include "core/ArchiveName.h"
#include "cli/CliBackends.h"
#include "cli/CliArguments.h"
#include "cli/CliContext.h"
#include "cli/CliIo.h"
#include "core/EException.h"
#include "core/ImageSet.h"
#include "core/PrivateFolder.h"
#include "cli/ReadCommand.h"
#include "session/ReadingSession.h"
#include "acquire/ScanDriver.h"
#include "acquire/Scanner.h"

#include <QCoreApplication>

namespace {

QString resolutionsText(const QList<double> &list)
{
    if (list.size() > 12) // a fine-stepped range: its ends and step
        return QStringLiteral("%1..%2 step %3")
            .arg(list.first())
            .arg(list.last())
            .arg(list[1] - list[0]);
    QStringList parts;
    for (double r : list)
        parts.append(QString::number(r));
    return parts.join(QLatin1Char(','));
}

int listScanners(CliBackends &backends, const QStringList &args)
{
    if (!args.isEmpty()) {
        CliIo::err(QStringLiteral("usage: vesikon-cli scanners"));
        return CliExit::BadUsage;
    }
    Scanner &scanner = backends.scanner();
    const QList<ScannerSource> sources = scanner.sources();
    if (sources.isEmpty()) {
        CliIo::err(QCoreApplication::translate("Cli", "Bağlı Tarayıcı Bulunamadı!"));
        return CliExit::Unreadable;
    }
    for (const ScannerSource &s : sources)
        CliIo::out(
            QStringLiteral("%1\t%2\t%3\t%4")
                .arg(s.name, s.vendor, s.model, resolutionsText(scanner.resolutions(s.name))));
    return CliExit::Done;
}

// The scan read as `read` reads a file, with the same output.
int readScan(CliBackends &backends, const CliArguments &a, const QImage &image,
             const QString &device, double dpi)
{
    std::optional<ReadOptions> options = ReadOptionsFrom(a);
    if (!options) {
        CliIo::err(QStringLiteral("--side takes front or back"));
        return CliExit::BadUsage;
    }
    // The scan was taken at the resolution the rule chose.
    options->resolution = dpi;
    DocumentReading reading(*options, backends);
    const QString problem = reading.startEngine();
    if (!problem.isEmpty()) {
        CliIo::err(problem);
        return CliExit::Unreadable;
    }
    return reading.readImage(image, device);
}

int scanOnce(CliBackends &backends, const QStringList &args)
{
    const CliArguments a(args,
                         {QStringLiteral("--device"), QStringLiteral("--resolution"),
                          QStringLiteral("--output"), QStringLiteral("--side")},
                         {QStringLiteral("--read"), QStringLiteral("--json"),
                          QStringLiteral("--no-save"), QStringLiteral("--accurate"),
                          QStringLiteral("--verbose")});
    if (!a.ok() || !a.positional().isEmpty()) {
        CliIo::err(a.ok() ? QStringLiteral("unexpected argument") : a.error());
        CliIo::err(
            QStringLiteral("usage: vesikon-cli scan [--device NAME] [--resolution DPI] "
                           "[--output FILE | --read [--json] [--no-save] [--side front|back]]"));
        return CliExit::BadUsage;
    }
    // --verbose shows the status line, as the window's would read.
    CliContext cli(false, a.flag(QStringLiteral("--verbose")));
    const QString device = a.value(QStringLiteral("--device")).value_or(cli.values().scannerName);
    bool numeric = true;
    const int dpi = a.value(QStringLiteral("--resolution"))
                        .value_or(QString::number(cli.values().defaultResolution))
                        .toInt(&numeric);
    if (device.isEmpty() || !numeric) {
        CliIo::err(device.isEmpty() ? QCoreApplication::translate(
                                          "Cli", "Lütfen Önce Tarayıcıyı Seçiniz (--device)")
                                    : QStringLiteral("--resolution needs a whole number"));
        return CliExit::BadUsage;
    }
    Scanner &scanner = backends.scanner();
    ReadingSession session(cli.prompts(), cli.status(), cli.clock(), cli.values());
    ScanDriver &driver = session.useScanner(scanner);
    const ImageSet &images = session.images();
    // Without --device the desk's own way: the configured scanner, or the one
    // that stands in for it.
    const bool named = a.value(QStringLiteral("--device")).has_value();
    const bool scanned = named ? driver.scanFrom(device, dpi, ImageSet::Slot::Working)
                               : driver.scanConfigured(device, dpi, ImageSet::Slot::Working);
    if (!scanned) {
        // The device that was tried: a stand-in when the configured one was gone.
        const QString tried = named ? device : cli.values().scannerName;
        CliIo::err(QStringLiteral("No image from %1: %2").arg(tried, scanner.lastError()));
        return CliExit::Unreadable;
    }
    if (a.flag(QStringLiteral("--read")))
        return readScan(backends, a, images.image(ImageSet::Slot::Working), device,
                        session.resolution());
    const QString output =
        a.value(QStringLiteral("--output"))
            .value_or(ArchiveName::freePath(cli.values().archiveFolder, cli.clock().now()));
    if (!images.image(ImageSet::Slot::Working).save(output)) {
        CliIo::err(QStringLiteral("Cannot write %1").arg(output));
        return CliExit::Unreadable;
    }
    // An image the archive keeps is the owner's alone, as every archived scan.
    if (!a.value(QStringLiteral("--output")))
        PrivateFolder::restrictFile(output);
    CliIo::out(output);
    return CliExit::Done;
}

} // namespace

CliCommand ScanCommands::scanners(CliBackends &backends)
{
    return {QStringLiteral("scanners"), QStringLiteral("scanners"),
            QStringLiteral("Lists the scanners: device name, vendor, model, resolutions."),
            [&backends](const QStringList &a) { return listScanners(backends, a); }};
}

CliCommand ScanCommands::scan(CliBackends &backends)
{
    return {
        QStringLiteral("scan"),
        QStringLiteral("scan [--device NAME] [--resolution DPI] [--output FILE | --read [--json] "
                       "[--no-save] [--side front|back]]"),
        QStringLiteral("Takes one image (margin cut, turned) and writes it; prints its path."),
        [&backends](const QStringList &a) { return scanOnce(backends, a); }};
}
