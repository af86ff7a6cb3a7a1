#pragma once

#include "cli/CliCommand.h"

class CliBackends;

/// vesikon-cli send RECORD_ID: types a stored record into the mapped target
/// window through the same sending as "&Aktar".
CliCommand sendCommand(CliBackends &backends);
