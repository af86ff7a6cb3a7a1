#pragma once

#include "cli/CliCommand.h"

class CliBackends;

/// `scanners` and `scan`: the scanner list and one scan, without a window.
namespace ScanCommands {
CliCommand scanners(CliBackends &backends);
CliCommand scan(CliBackends &backends);
} // namespace ScanCommands
