#include "cli/RecordsCommand.h"

#include "core/AppValues.h"
#include "cli/CliIo.h"
#include "core/DateText.h"
#include "core/EException.h"
#include "store/IdentityDatabase.h"
#include "cli/CliBackends.h"
#include "store/KimlikSchema.h"
#include "core/OutputText.h"
#include "store/SearchStatement.h"
#include "store/SqlDialect.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>

namespace {

enum class Format { Table, Json, Csv };

struct Options {
    SearchCriteria criteria;
    Format format = Format::Table;
};

const QString kUsage = QStringLiteral(
    "records [--from D] [--to D] [--name S] [--surname S] [--room S] [--tcno S] [--passno S] "
    "[--only-pending] [--with-deleted] [--json|--csv]");

} // namespace

QString RecordsCommand::exportText(const QVariant &value, const QString &column)
{
    if (value.isNull())
        return QString();
    const KimlikColumn *declared = KimlikSchema::find(column);
    if (declared && declared->kind == ColumnKind::DateTime) {
        const std::optional<QDateTime> stamp = storedDateTime(value);
        return stamp ? stamp->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : value.toString();
    }
    if (declared && declared->kind == ColumnKind::Boolean)
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return value.toString();
}

namespace {

using RecordsCommand::exportText;

bool parseDate(const QString &text, QDate &date)
{
    const std::optional<QDate> parsed = DateText::parse(text, AppValues::readDateSeparator());
    if (parsed)
        date = *parsed;
    return parsed.has_value();
}

// Fills `options`; an error text when the arguments are not usable.
QString parseArguments(const QStringList &args, Options &options)
{
    SearchCriteria &c = options.criteria;
    c.first = c.last = QDate::currentDate();
    const QList<QPair<QString, QString *>> texts = {
        {QStringLiteral("--name"), &c.name},     {QStringLiteral("--surname"), &c.surname},
        {QStringLiteral("--room"), &c.room},     {QStringLiteral("--tcno"), &c.tcNo},
        {QStringLiteral("--passno"), &c.passNo},
    };
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--")) {
            if (i + 1 < args.size())
                return QStringLiteral("unexpected argument: ") + args[i + 1];
            break;
        }
        if (a == QLatin1String("--only-pending")) {
            c.onlyPending = true;
        } else if (a == QLatin1String("--with-deleted")) {
            c.withDeleted = true;
        } else if (a == QLatin1String("--json")) {
            options.format = Format::Json;
        } else if (a == QLatin1String("--csv")) {
            options.format = Format::Csv;
        } else if (a == QLatin1String("--from") || a == QLatin1String("--to")) {
            if (i + 1 >= args.size())
                return a + QStringLiteral(" needs a date");
            if (!parseDate(args[++i], a == QLatin1String("--from") ? c.first : c.last))
                return QStringLiteral("not a date: ") + args[i];
        } else {
            QString *target = nullptr;
            for (const auto &[flag, field] : texts)
                if (a == flag)
                    target = field;
            if (!target)
                return QStringLiteral("unknown option: ") + a;
            if (i + 1 >= args.size())
                return a + QStringLiteral(" needs a value");
            *target = args[++i];
        }
    }
    return QString();
}

void printRow(const QStringList &values, Format format)
{
    if (format == Format::Csv) {
        QStringList fields;
        for (const QString &v : values)
            fields.append(OutputText::csvCell(v));
        CliIo::out(fields.join(QLatin1Char(',')));
    } else {
        QStringList cells;
        for (const QString &v : values)
            cells.append(OutputText::forTerminal(v));
        CliIo::out(cells.join(QLatin1Char('\t')));
    }
}

} // namespace

CliCommand RecordsCommand::command(CliBackends &backends)
{
    return {QStringLiteral("records"), kUsage,
            QStringLiteral("Lists stored identity records as the record list's search finds "
                           "them (default: today's, not deleted). Dates: YYYY-MM-DD or "
                           "day.month.year. --json prints one object per line."),
            [&backends](const QStringList &a) { return RecordsCommand::run(backends, a); }};
}

int RecordsCommand::run(CliBackends &backends, const QStringList &arguments)
{
    Options options;
    const QString error = parseArguments(arguments, options);
    if (!error.isEmpty()) {
        CliIo::err(error + QStringLiteral("\nUsage: vesikon-cli ") + kUsage);
        return CliExit::BadUsage;
    }
    const QStringList &columns =
        options.format == Format::Table
            ? QStringList{QStringLiteral("KIMLIKID"), QStringLiteral("TARIH"),
                          QStringLiteral("SAAT"),     QStringLiteral("SOYADI"),
                          QStringLiteral("ADI"),      QStringLiteral("BELGETIPI"),
                          QStringLiteral("PASS_NO"),  QStringLiteral("TCNO"),
                          QStringLiteral("ODANO"),    QStringLiteral("AKTARILDI")}
            : KimlikSchema::gridOrder();
    try {
        IdentityDatabase &database = backends.identityDatabase();
        DatabaseConnection &db = database.connection();
        const SearchStatement statement = SearchStatement::build(options.criteria, db.dialect(),
                                                                 columns.join(QLatin1Char(',')), 0);
        QSqlQuery query = statement.run(db);
        if (options.format != Format::Json)
            printRow(columns, options.format);
        while (query.next()) {
            QStringList values;
            QJsonObject object;
            for (int c = 0; c < columns.size(); ++c) {
                values.append(exportText(query.value(c), columns[c]));
                object.insert(columns[c], values.last());
            }
            if (options.format == Format::Json)
                CliIo::out(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
            else
                printRow(values, options.format);
        }
    } catch (const EException &e) {
        CliIo::err(e.message());
        return CliExit::Unreadable;
    }
    return CliExit::Done;
}
