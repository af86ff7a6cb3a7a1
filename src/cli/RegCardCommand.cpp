#include "cli/RegCardCommand.h"

#include "core/AppValues.h"
#include "cli/CliArguments.h"
#include "cli/CliContext.h"
#include "cli/CliIo.h"
#include "core/EException.h"
#include "store/IdentityDatabase.h"
#include "store/IdentityStore.h"
#include "cli/CliBackends.h"
#include "hotel/RegCardRenderer.h"
#include "hotel/RegCardTemplate.h"
#include "hotel/RegCardValues.h"

#include <QCoreApplication>

namespace {

const QString kUsage = QStringLiteral("regcard RECORD_ID --pdf FILE");

int writeCard(CliBackends &backends, const QStringList &arguments)
{
    const CliArguments args(arguments, {QStringLiteral("--pdf")}, {});
    bool numeric = false;
    const qint64 id =
        args.positional().size() == 1 ? args.positional().first().toLongLong(&numeric) : 0;
    const QString pdf = args.value(QStringLiteral("--pdf")).value_or(QString());
    if (!args.ok() || !numeric || pdf.isEmpty()) {
        CliIo::err((args.ok()
                        ? QCoreApplication::translate("Cli", "Kayıt numarası ve --pdf FILE gerekli")
                        : args.error()) +
                   QStringLiteral("\nUsage: vesikon-cli ") + kUsage);
        return CliExit::BadUsage;
    }
    try {
        CliContext cli;
        IdentityDatabase &database = backends.identityDatabase();
        IdentityStore store(database, cli.context());
        const std::optional<QSqlRecord> record = store.record(id);
        if (!record)
            RaiseError(QCoreApplication::translate("Cli", "Kimlik kaydı bulunamadı : ") +
                       QString::number(id));
        const RegCardTemplate card = RegCardTemplate::load(RegCardTemplate::ensureFile());
        RegCardRenderer::writePdf(card, RegCardValues::of(*record, AppValues::readDateSeparator()),
                                  pdf);
        return CliExit::Done;
    } catch (const EException &e) {
        CliIo::err(e.message());
        return CliExit::Unreadable;
    }
}

} // namespace

CliCommand regCardCommand(CliBackends &backends)
{
    return {QStringLiteral("regcard"), kUsage,
            QStringLiteral("Writes the registration card of a stored identity record as a PDF "
                           "file (template: Forms/RegCard.json in the home folder)."),
            [&backends](const QStringList &a) { return writeCard(backends, a); }};
}
