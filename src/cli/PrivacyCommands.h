#pragma once

#include "cli/CliCommand.h"

class CliBackends;

/// What the desk keeps of its guests: the purge of data past its time, one
/// guest's records (the right of access) and the erasure of one record.
namespace PrivacyCommands {
CliCommand purge(CliBackends &backends);
CliCommand guest(CliBackends &backends);
CliCommand forget(CliBackends &backends);
} // namespace PrivacyCommands
