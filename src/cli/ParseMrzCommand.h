#pragma once

#include "cli/CliCommand.h"

/// parse-mrz --kind PASS|GER|BEL LINE1 LINE2 [LINE3]: the zone parser of that
/// kind on the given lines, its boxes printed as one JSON object.
CliCommand parseMrzCommand();
