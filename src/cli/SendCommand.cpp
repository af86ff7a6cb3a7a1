#include "SendCommand.h"

#include "CliContext.h"
#include "CliIo.h"
#include "EException.h"
#include "SendFormService.h"
#include "TransferRecords.h"

namespace {

int runSend(WindowSystem &windows, TransferRecords &records, const QStringList &args)
{
    if (args.size() != 1 || args.first().isEmpty()) {
        CliIo::err(QStringLiteral("Usage: vesikon-cli send RECORD_ID"));
        return CliExit::BadUsage;
    }
    CliContext cli;
    AppContext context = cli.context();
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

CliCommand sendCommand(WindowSystem &windows, TransferRecords &records)
{
    return {QStringLiteral("send"), QStringLiteral("send RECORD_ID"),
            QStringLiteral("Types the stored record RECORD_ID (KIMLIKID) into the mapped target "
                           "window, as \"&Aktar\" does, and counts the transfer."),
            [&windows, &records](const QStringList &args) {
                return runSend(windows, records, args);
            }};
}
