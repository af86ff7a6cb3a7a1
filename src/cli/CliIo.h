#pragma once

#include <QString>

/// Output of vesikon-cli: results on stdout, messages on stderr, UTF-8.
namespace CliIo {
void out(const QString &line);
void err(const QString &line);
} // namespace CliIo
