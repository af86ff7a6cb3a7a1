#pragma once

#include "CliCommand.h"

/// vesikon-cli records: the record list's search without a window, every
/// matching row (no list limit), as a table, JSON or CSV.
namespace RecordsCommand {
CliCommand command();
int run(const QStringList &arguments);
} // namespace RecordsCommand
