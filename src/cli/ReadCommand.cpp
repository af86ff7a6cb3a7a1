#include "cli/ReadCommand.h"

#include "cli/CliArguments.h"
#include "cli/CliContext.h"
#include "cli/CliIo.h"
#include "cli/DocumentReading.h"
#include "core/MessageText.h"
#include "templates/TemplateSession.h"
#include "templates/TemplateStore.h"

#include <QCoreApplication>

namespace {

constexpr int kNamesShown = 400; // a hostile file may hold any number of names

const QString kUsage = QStringLiteral(
    "read [--json] [--no-save] [--accurate] [--verbose] [--resolution DPI] [--side front|back] "
    "[--template NAME] IMAGE...");

int badUsage(const QString &message)
{
    CliIo::err(message + QStringLiteral("\nUsage: vesikon-cli ") + kUsage);
    return CliExit::BadUsage;
}

// The template must exist for the side read, or the reading would quietly fill nothing.
QString MissingTemplate(const ReadOptions &options)
{
    CliContext cli;
    const TemplateStore store(cli.values().templateFile);
    const QString name =
        TemplateSession::withSide(options.templateName, options.front ? TemplateSession::FrontSide
                                                                      : TemplateSession::BackSide);
    if (store.names().contains(name, Qt::CaseInsensitive))
        return QString();
    return QCoreApplication::translate("Cli",
                                       "Şablon bulunamadı: \"%1\" (%2). Tanımlı şablonlar: %3")
        .arg(MessageText::oneLine(name), store.path(),
             MessageText::oneLine(store.names().join(QStringLiteral(", ")), kNamesShown));
}

int run(CliBackends &backends, const QStringList &arguments)
{
    const CliArguments args(
        arguments,
        {QStringLiteral("--resolution"), QStringLiteral("--side"), QStringLiteral("--template")},
        {QStringLiteral("--json"), QStringLiteral("--no-save"), QStringLiteral("--accurate"),
         QStringLiteral("--verbose")});
    if (!args.ok())
        return badUsage(args.error());
    if (args.positional().isEmpty())
        return badUsage(QStringLiteral("No image given."));
    std::optional<ReadOptions> options = ReadOptionsFrom(args);
    if (!options)
        return badUsage(
            QStringLiteral("--resolution takes a positive number, --side front or back."));
    options->templateName = args.value(QStringLiteral("--template")).value_or(QString()).trimmed();
    if (!options->templateName.isEmpty()) {
        const QString problem = MissingTemplate(*options);
        if (!problem.isEmpty()) {
            CliIo::err(problem);
            return CliExit::Unreadable;
        }
    }

    DocumentReading reading(*options, backends);
    // The first image decodes while the engine's libraries load.
    reading.decodeAhead(args.positional().first());
    const QString problem = reading.startEngine();
    if (!problem.isEmpty()) {
        CliIo::err(problem);
        return CliExit::Unreadable;
    }
    int code = CliExit::Done;
    for (const QString &image : args.positional())
        if (reading.readFile(image) != 0)
            code = CliExit::Unreadable;
    return code;
}

} // namespace

std::optional<ReadOptions> ReadOptionsFrom(const CliArguments &args)
{
    ReadOptions o;
    o.json = args.flag(QStringLiteral("--json"));
    o.save = !args.flag(QStringLiteral("--no-save"));
    o.accurate = args.flag(QStringLiteral("--accurate"));
    o.verbose = args.flag(QStringLiteral("--verbose"));
    if (const auto dpi = args.value(QStringLiteral("--resolution"))) {
        bool ok = false;
        o.resolution = dpi->toDouble(&ok);
        if (!ok || *o.resolution <= 0)
            return std::nullopt;
    }
    const QString side = args.value(QStringLiteral("--side")).value_or(QStringLiteral("front"));
    if (side != QLatin1String("front") && side != QLatin1String("back"))
        return std::nullopt;
    o.front = side == QLatin1String("front");
    return o;
}

CliCommand readCommand(CliBackends &backends)
{
    return {
        QStringLiteral("read"), kUsage,
        QStringLiteral("Reads identity documents as a scan is read (type, fields, save); --json "
                       "prints one object per image."),
        [&backends](const QStringList &a) { return run(backends, a); }};
}
