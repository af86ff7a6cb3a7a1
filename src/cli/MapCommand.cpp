#include "cli/MapCommand.h"

#include "cli/CliArguments.h"
#include "cli/CliBackends.h"

#include "cli/CliContext.h"
#include "cli/CliIo.h"
#include "sendform/FieldMapper.h"

#include <QPoint>

namespace {

int runMap(WindowSystem &windows, const QStringList &arguments)
{
    const CliArguments parsed(arguments, {}, {});
    const QStringList &args = parsed.positional();
    bool okX = false;
    bool okY = false;
    const int x = args.value(1).toInt(&okX);
    const int y = args.value(2).toInt(&okY);
    if (!parsed.ok() || args.size() != 3 || !okX || !okY) {
        CliIo::err(QStringLiteral("Usage: vesikon-cli map KEY X Y"));
        return CliExit::BadUsage;
    }
    const QString unavailable = windows.unavailableReason();
    if (!unavailable.isEmpty()) {
        CliIo::err(unavailable);
        return CliExit::Unreadable;
    }
    CliContext cli;
    FieldMapper mapper(windows, cli.prompts(), cli.form(), cli.values().mappingFile);
    mapper.setIgnoreForeground(false); // no dialog of ours can be under the point
    mapper.initialize();
    mapper.prepare();
    int row = -1;
    for (int i = 0; i < mapper.list().size() && row < 0; ++i)
        if (mapper.list().rows().at(i).key.compare(args.first(), Qt::CaseInsensitive) == 0)
            row = i;
    if (row < 0 || args.first().isEmpty()) {
        CliIo::err(QStringLiteral("No mapping row \"%1\".").arg(args.first()));
        return CliExit::Unreadable;
    }
    mapper.setCurrentRow(row);
    switch (mapper.dropAt(QPoint(x, y))) {
    case FieldMapper::Drop::Recorded:
        break;
    case FieldMapper::Drop::Ignored:
        CliIo::err(QStringLiteral("No control of another program at %1,%2.").arg(x).arg(y));
        return CliExit::Unreadable;
    case FieldMapper::Drop::NoAnswer:
        CliIo::err(mapper.dropMessage());
        return CliExit::Unreadable;
    default:
        return CliExit::Unreadable; // the reason is already on stderr
    }
    if (!mapper.writeMapping())
        return CliExit::Unreadable;
    const MappingList::Row &r = mapper.list().rows().at(row);
    CliIo::out(r.key + QLatin1Char('=') + r.value);
    return CliExit::Done;
}

} // namespace

CliCommand mapCommand(CliBackends &backends)
{
    return {
        QStringLiteral("map"), QStringLiteral("map KEY X Y"),
        QStringLiteral("Maps the field KEY (e.g. TCNO) onto the control of another program "
                       "at screen point X,Y and saves the mapping."),
        [&backends](const QStringList &args) { return runMap(backends.desktopWindows(), args); }};
}
