#pragma once

#include "cli/CliCommand.h"

class CliBackends;

/// vesikon-cli map KEY X Y: records the control under the screen point for
/// the mapping row KEY as a drop of the target there would, and saves.
CliCommand mapCommand(CliBackends &backends);
