#include "cli/ParseMrzCommand.h"

#include "cli/CliArguments.h"
#include "cli/CliContext.h"
#include "cli/CliIo.h"
#include "recognize/MrzParser.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString kUsage = QStringLiteral("parse-mrz --kind PASS|GER|BEL LINE1 LINE2 [LINE3]");

int badUsage(const QString &message)
{
    CliIo::err(message + QStringLiteral("\nUsage: vesikon-cli ") + kUsage);
    return CliExit::BadUsage;
}

int run(const QStringList &arguments)
{
    const CliArguments args(arguments, {QStringLiteral("--kind")}, {});
    if (!args.ok())
        return badUsage(args.error());
    const QString code = args.value(QStringLiteral("--kind")).value_or(QString());
    const QStringList lines = args.positional();
    const std::optional<MrzKind> kind = MrzParser::kindFromCode(code);
    if (!kind)
        return badUsage(QStringLiteral("--kind must be PASS, GER or BEL."));
    // A missing third Belgian line reads as an empty one, as in the program.
    const int wanted = MrzParser::lineCount(*kind);
    if (lines.size() < 2 || lines.size() > wanted)
        return badUsage(
            QStringLiteral("%1 takes %2 zone lines.")
                .arg(code, wanted == 2 ? QStringLiteral("2") : QStringLiteral("2 or 3")));

    CliContext cli;
    IdentityForm &form = cli.form();
    MrzParser parser(form, cli.values().dateSeparator, cli.clock());
    parser.parse(*kind, lines);

    QJsonObject fields;
    for (const QString &box : MrzParser::boxesWritten(*kind))
        fields.insert(box.mid(box.indexOf(u'_') + 1), form.text(box));
    CliIo::out(QString::fromUtf8(QJsonDocument(fields).toJson(QJsonDocument::Compact)));
    return CliExit::Done;
}

} // namespace

CliCommand parseMrzCommand()
{
    return {QStringLiteral("parse-mrz"), kUsage,
            QStringLiteral("Cuts the identity fields from machine-readable zone lines and prints "
                           "them as JSON."),
            run};
}
