#include "SendCommand.h"

#include "AppContext.h"
#include "AppValues.h"
#include "CliIo.h"
#include "CliPrompts.h"
#include "CliStatus.h"
#include "EException.h"
#include "IdentityForm.h"
#include "SendFormService.h"
#include "SystemClock.h"
#include "TransferRecords.h"

namespace {

int runSend(WindowSystem &windows, TransferRecords &records, const QStringList &args)
{
    if (args.size() != 1 || args.first().isEmpty()) {
        CliIo::err(QStringLiteral("Usage: vesikon-cli send RECORD_ID"));
        return CliExit::BadUsage;
    }
    SystemClock clock;
    AppValues values = AppValues::readAtCreation(clock);
    IdentityForm form;
    CliPrompts prompts;
    CliStatus status;
    AppContext context{form, values, prompts, status, clock};
    try {
        records.loadRecord(args.first(), form);
    } catch (const EException &e) {
        CliIo::err(e.message());
        return CliExit::Unreadable;
    }
    SendFormService service(context, windows, records);
    service.reloadMapping();
    const FormSender::Result result = service.send();
    if (result == FormSender::Result::Sent) {
        CliIo::out(status.last());
        return CliExit::Done;
    }
    if (!status.last().isEmpty())
        CliIo::err(status.last());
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
