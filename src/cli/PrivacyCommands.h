#pragma once

#include "CliCommand.h"

/// What the desk keeps of its guests: the purge of data past its time, one
/// guest's records (the right of access) and the erasure of one record.
namespace PrivacyCommands {
CliCommand purge();
CliCommand guest();
CliCommand forget();
} // namespace PrivacyCommands
