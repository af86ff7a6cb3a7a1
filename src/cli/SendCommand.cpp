#include "cli/SendCommand.h"

#include "cli/CliArguments.h"
#include "cli/CliContext.h"
#include "cli/CliIo.h"
#include "core/EException.h"
#include "sendform/SendFormService.h"
#include "store/IdentityDatabase.h"
#include "store/IdentityStore.h"
#include "cli/CliBackends.h"
#include "sendform/StoreTransferRecords.h"

namespace {

int runSend(CliBackends &backends, const QStringList &arguments)
{
    const CliArguments parsed(arguments, {}, {});
    const QStringList &args = parsed.positional();
    if (!parsed.ok() || args.size() != 1 || args.first().isEmpty()) {
        CliIo::err(QStringLiteral("Usage: vesikon-cli send RECORD_ID"));
        return CliExit::BadUsage;
    }
    CliContext cli;
    AppContext context = cli.context();
    WindowSystem &windows = backends.desktopWindows();
    IdentityDatabase &database = backends.identityDatabase();
    IdentityStore store(database, context);
    StoreTransferRecords records(store);
    try {
        records.loadRecord(args.first(), cli.form());
    } catch (const EException &e) {
        CliIo::err(e.message());
        return CliExit::Unreadable;
    }
    SendFormService service(context, windows, records);
    service.reloadMapping();
    const FormSender::Result result = service.send();
    if (result == FormSender::Result::Sent) {
        CliIo::out(cli.status().last());
        return CliExit::Done;
    }
    if (!cli.status().last().isEmpty())
        CliIo::err(cli.status().last());
    return CliExit::Unreadable;
}

} // namespace

CliCommand sendCommand(CliBackends &backends)
{
    return {QStringLiteral("send"), QStringLiteral("send RECORD_ID"),
            QStringLiteral("Types the stored record RECORD_ID (KIMLIKID) into the mapped target "
                           "window, as \"&Aktar\" does, and counts the transfer."),
            [&backends](const QStringList &args) { return runSend(backends, args); }};
}
