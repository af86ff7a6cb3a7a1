#pragma once

#include "cli/CliCommand.h"
#include "cli/DocumentReading.h"

#include <optional>

class CliArguments;
class CliBackends;

/// `read`: images through the recognition driver, optionally as JSON.
CliCommand readCommand(CliBackends &backends);

/// The reading options shared by `read` and `scan --read`; none when a value is wrong.
std::optional<ReadOptions> ReadOptionsFrom(const CliArguments &args);
