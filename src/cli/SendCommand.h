#pragma once

#include "CliCommand.h"

class WindowSystem;

/// vesikon-cli send RECORD_ID: types a stored record into the mapped target
/// window through the same sending as "&Aktar".
CliCommand sendCommand(WindowSystem &windows);
