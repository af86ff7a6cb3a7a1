#include "cli/PrivacyCommands.h"

#include "store/ArchiveFiles.h"
#include "cli/CliArguments.h"
#include "cli/CliContext.h"
#include "cli/CliIo.h"
#include "core/EException.h"
#include "store/GuestData.h"
#include "store/IdentityDatabase.h"
#include "cli/CliBackends.h"
#include "store/KimlikSchema.h"
#include "store/PrivacyFolders.h"
#include "cli/RecordsCommand.h"
#include "core/OutputText.h"
#include "store/RetentionPurge.h"
#include "store/RetentionSettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString kPurgeUsage = QStringLiteral("purge [--dry-run] [--json]");
const QString kGuestUsage = QStringLiteral("guest --tcno N | --passno N | --id KIMLIKID [--json]");
const QString kForgetUsage = QStringLiteral("forget --id KIMLIKID --yes");

int badUsage(const QString &error, const QString &usage)
{
    CliIo::err(error + QStringLiteral("\nUsage: vesikon-cli ") + usage);
    return CliExit::BadUsage;
}

QString json(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString kindName(PurgeItem::Kind kind)
{
    switch (kind) {
    case PurgeItem::Kind::Images:
        return QStringLiteral("images");
    case PurgeItem::Kind::DeletedRecord:
        return QStringLiteral("deleted-record");
    case PurgeItem::Kind::OldRecord:
        return QStringLiteral("old-record");
    }
    return QString();
}

void printPurge(const PurgeReport &report, bool asJson)
{
    if (!asJson) {
        for (const PurgeItem &item : report.items)
            CliIo::out(QStringList{kindName(item.kind), QString::number(item.id),
                                   OutputText::forTerminal(item.name),
                                   item.files.join(QLatin1Char(' '))}
                           .join(QLatin1Char('\t')));
        for (const QString &file : report.finishedFiles)
            CliIo::out(QCoreApplication::translate("Cli", "Daha önce yarım kalan silmeden: ") +
                       file);
        for (const QString &file : report.workingFiles)
            CliIo::out(QCoreApplication::translate("Cli", "Çalışma klasöründen silinen: ") + file);
        CliIo::out(report.statusText());
        return;
    }
    QJsonArray items;
    for (const PurgeItem &item : report.items)
        items.append(QJsonObject{{QStringLiteral("kind"), kindName(item.kind)},
                                 {QStringLiteral("id"), QString::number(item.id)},
                                 {QStringLiteral("name"), item.name},
                                 {QStringLiteral("files"), QJsonArray::fromStringList(item.files)},
                                 {QStringLiteral("kept_files"),
                                  QJsonArray::fromStringList(item.leftFiles + item.sharedFiles)}});
    CliIo::out(
        json({{QStringLiteral("dry_run"), report.dryRun},
              {QStringLiteral("images"), report.imageFiles()},
              {QStringLiteral("deleted_records"), report.records(PurgeItem::Kind::DeletedRecord)},
              {QStringLiteral("old_records"), report.records(PurgeItem::Kind::OldRecord)},
              {QStringLiteral("failed_files"), QJsonArray::fromStringList(report.failedFiles)},
              {QStringLiteral("finished_files"), QJsonArray::fromStringList(report.finishedFiles)},
              {QStringLiteral("working_files"), QJsonArray::fromStringList(report.workingFiles)},
              {QStringLiteral("items"), items}}));
}

int runPurge(CliBackends &backends, const QStringList &arguments)
{
    const CliArguments args(arguments, {}, {QStringLiteral("--dry-run"), QStringLiteral("--json")});
    if (!args.ok() || !args.positional().isEmpty())
        return badUsage(args.ok() ? QCoreApplication::translate("Cli", "Fazla argüman")
                                  : args.error(),
                        kPurgeUsage);
    CliContext cli;
    const RetentionSettings settings = RetentionSettings::read();
    try {
        IdentityDatabase &database = backends.identityDatabase();
        const QString warning = PrivacyFolders::warning(database, cli.values());
        if (!warning.isEmpty())
            CliIo::err(warning);
        if (!settings.any() && !args.flag(QStringLiteral("--json")))
            CliIo::err(QCoreApplication::translate(
                "Cli", "[Gizlilik] saklama süreleri 0: hiçbir şey silinmez."));
        RetentionPurge purge(database, cli.clock(), ArchiveFiles::ofThisDesk(),
                             cli.values().tempFolder);
        purge.setEngineLog(cli.values().engineLogFile);
        printPurge(purge.run(settings, args.flag(QStringLiteral("--dry-run"))),
                   args.flag(QStringLiteral("--json")));
    } catch (const EException &e) {
        CliIo::err(e.message());
        return CliExit::Unreadable;
    }
    return CliExit::Done;
}

QJsonObject guestJson(const QSqlRecord &row)
{
    QJsonObject object;
    for (const KimlikColumn &column : KimlikSchema::columns())
        object.insert(column.name, RecordsCommand::exportText(row.value(column.name), column.name));
    QJsonArray images;
    for (const QString &column : {QStringLiteral("ONYUZ"), QStringLiteral("ARKAYUZ")}) {
        const QString path = row.value(column).toString();
        if (!path.isEmpty())
            images.append(QJsonObject{{QStringLiteral("column"), column},
                                      {QStringLiteral("path"), path},
                                      {QStringLiteral("exists"), QFileInfo::exists(path)}});
    }
    object.insert(QStringLiteral("images"), images);
    return object;
}

void printGuestRow(const QSqlRecord &row)
{
    QStringList cells;
    for (const char *column :
         {"KIMLIKID", "TARIH", "ADI", "SOYADI", "TCNO", "PASS_NO", "CITARIHI", "SILINDI"})
        cells.append(OutputText::forTerminal(
            RecordsCommand::exportText(row.value(QLatin1String(column)), QLatin1String(column))));
    CliIo::out(cells.join(QLatin1Char('\t')));
    for (const QString &column : {QStringLiteral("ONYUZ"), QStringLiteral("ARKAYUZ")}) {
        const QString path = row.value(column).toString();
        if (!path.isEmpty())
            CliIo::out(
                QStringLiteral("  %1: %2%3")
                    .arg(column, OutputText::forTerminal(path),
                         QFileInfo::exists(path) ? QString() : QStringLiteral(" (dosya yok)")));
    }
}

int runGuest(CliBackends &backends, const QStringList &arguments)
{
    const CliArguments args(
        arguments, {QStringLiteral("--tcno"), QStringLiteral("--passno"), QStringLiteral("--id")},
        {QStringLiteral("--json")});
    if (!args.ok() || !args.positional().isEmpty())
        return badUsage(args.ok() ? QCoreApplication::translate("Cli", "Fazla argüman")
                                  : args.error(),
                        kGuestUsage);
    const QList<QPair<QString, GuestData::Key>> keys = {
        {QStringLiteral("--tcno"), GuestData::Key::TcNo},
        {QStringLiteral("--passno"), GuestData::Key::PassNo},
        {QStringLiteral("--id"), GuestData::Key::Id}};
    QList<QPair<GuestData::Key, QString>> given;
    for (const auto &[option, key] : keys)
        if (const auto value = args.value(option))
            given.append({key, *value});
    if (given.size() != 1 || given.first().second.trimmed().isEmpty())
        return badUsage(
            QCoreApplication::translate("Cli", "--tcno, --passno ya da --id: yalnız biri"),
            kGuestUsage);
    bool isNumber = false;
    given.first().second.trimmed().toLongLong(&isNumber);
    if (given.first().first == GuestData::Key::Id && !isNumber)
        return badUsage(QCoreApplication::translate("Cli", "--id bir kayıt numarası ister"),
                        kGuestUsage);
    CliContext cli;
    try {
        IdentityDatabase &database = backends.identityDatabase();
        GuestData guests(database, ArchiveFiles::ofThisDesk(), cli.values().tempFolder);
        const QList<QSqlRecord> rows = guests.find(given.first().first, given.first().second);
        if (rows.isEmpty())
            CliIo::err(QCoreApplication::translate("Cli", "Bu misafirin kaydı yok."));
        for (const QSqlRecord &row : rows) {
            if (args.flag(QStringLiteral("--json")))
                CliIo::out(json(guestJson(row)));
            else
                printGuestRow(row);
        }
    } catch (const EException &e) {
        CliIo::err(e.message());
        return CliExit::Unreadable;
    }
    return CliExit::Done;
}

int runForget(CliBackends &backends, const QStringList &arguments)
{
    const CliArguments args(arguments, {QStringLiteral("--id")}, {QStringLiteral("--yes")});
    if (!args.ok() || !args.positional().isEmpty())
        return badUsage(args.ok() ? QCoreApplication::translate("Cli", "Fazla argüman")
                                  : args.error(),
                        kForgetUsage);
    bool ok = false;
    const qint64 id = args.value(QStringLiteral("--id")).value_or(QString()).toLongLong(&ok);
    if (!ok)
        return badUsage(QCoreApplication::translate("Cli", "--id bir kayıt numarası ister"),
                        kForgetUsage);
    if (!args.flag(QStringLiteral("--yes")))
        return badUsage(
            QCoreApplication::translate("Cli", "Kayıt, resimleriyle birlikte geri alınamaz biçimde "
                                               "silinir; onaylamak için --yes ekleyin."),
            kForgetUsage);
    CliContext cli(true);
    try {
        IdentityDatabase &database = backends.identityDatabase();
        GuestData guests(database, ArchiveFiles::ofThisDesk(), cli.values().tempFolder);
        guests.setEngineLog(cli.values().engineLogFile);
        for (const QString &line : guests.forget(id).lines())
            CliIo::out(OutputText::forTerminal(line));
    } catch (const EException &e) {
        CliIo::err(e.message());
        return CliExit::Unreadable;
    }
    return CliExit::Done;
}

} // namespace

CliCommand PrivacyCommands::purge(CliBackends &backends)
{
    return {QStringLiteral("purge"), kPurgeUsage,
            QStringLiteral("Removes what is kept past [Gizlilik]'s limits: old images, records "
                           "marked deleted, old records (never today's arrivals). --dry-run "
                           "lists them and removes nothing."),
            [&backends](const QStringList &a) { return runPurge(backends, a); }};
}

CliCommand PrivacyCommands::guest(CliBackends &backends)
{
    return {QStringLiteral("guest"), kGuestUsage,
            QStringLiteral("Lists every stored record of one guest, deleted ones too, with its "
                           "image files. --json prints one object per line."),
            [&backends](const QStringList &a) { return runGuest(backends, a); }};
}

CliCommand PrivacyCommands::forget(CliBackends &backends)
{
    return {QStringLiteral("forget"), kForgetUsage,
            QStringLiteral("Removes one record for good with its images and the leftover "
                           "working files, and says what it removed."),
            [&backends](const QStringList &a) { return runForget(backends, a); }};
}
