#include "ParseMrzCommand.h"

#include "AppValues.h"
#include "CliIo.h"
#include "IdentityForm.h"
#include "MrzParser.h"
#include "SystemClock.h"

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
    QString code;
    QStringList lines;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        if (a == QLatin1String("--kind") && i + 1 < arguments.size())
            code = arguments[++i];
        else if (a.startsWith(QLatin1String("--kind=")))
            code = a.mid(7);
        else if (a.startsWith(QLatin1String("--")))
            return badUsage(QStringLiteral("Unknown option \"%1\".").arg(a));
        else
            lines.append(a);
    }
    const std::optional<MrzKind> kind = MrzParser::kindFromCode(code);
    if (!kind)
        return badUsage(QStringLiteral("--kind must be PASS, GER or BEL."));
    // A missing third Belgian line reads as an empty one, as in the program.
    const int wanted = MrzParser::lineCount(*kind);
    if (lines.size() < 2 || lines.size() > wanted)
        return badUsage(QStringLiteral("%1 takes %2 zone lines.").arg(code).arg(wanted));

    IdentityForm form;
    SystemClock clock;
    MrzParser parser(form, AppValues::readDateSeparator(), clock);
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
