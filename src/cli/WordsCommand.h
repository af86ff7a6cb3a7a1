#pragma once

#include "cli/CliCommand.h"

/// "words [--accurate] [--resolution DPI] IMAGE": recognises an image and
/// prints its word listing as the Debug page shows it.
class CliBackends;

CliCommand wordsCommand(CliBackends &backends);
