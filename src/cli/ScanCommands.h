#pragma once

#include "CliCommand.h"

/// `scanners` and `scan`: the scanner list and one scan, without a window.
namespace ScanCommands {
CliCommand scanners();
CliCommand scan();
} // namespace ScanCommands
