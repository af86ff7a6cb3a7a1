#pragma once

#include "CliCommand.h"
#include "DocumentReading.h"

#include <optional>

class CliArguments;

/// `read`: images through the recognition driver, optionally as JSON.
CliCommand readCommand();

/// The reading options shared by `read` and `scan --read`; none when a value is wrong.
std::optional<ReadOptions> ReadOptionsFrom(const CliArguments &args);
