#pragma once

#include "cli/CliCommand.h"

class CliBackends;

#include <QVariant>

/// vesikon-cli records: the record list's search without a window, every
/// matching row (no list limit), as a table, JSON or CSV.
namespace RecordsCommand {
CliCommand command(CliBackends &backends);
int run(CliBackends &backends, const QStringList &arguments);
/// A stored value as scripts want it: dates as "YYYY-MM-DD HH:MM:SS", flags as 0/1.
QString exportText(const QVariant &value, const QString &column);
} // namespace RecordsCommand
