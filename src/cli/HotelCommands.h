#pragma once

#include "cli/CliCommand.h"

class CliBackends;

/// vesikon-cli commands on the hotel system's database: the reservation
/// list, the guest-card transfer of a stored record, the check-in and the
/// check of the hotel database's tables.
namespace HotelCommands {
CliCommand list(CliBackends &backends);
CliCommand transfer(CliBackends &backends);
CliCommand checkIn(CliBackends &backends);
CliCommand check(CliBackends &backends);
} // namespace HotelCommands
