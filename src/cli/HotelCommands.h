#pragma once

#include "CliCommand.h"

class CliBackends;

/// vesikon-cli commands on the hotel system's database: the reservation
/// list, the guest-card transfer of a stored record and the check-in.
namespace HotelCommands {
CliCommand list(CliBackends &backends);
CliCommand transfer(CliBackends &backends);
CliCommand checkIn(CliBackends &backends);
} // namespace HotelCommands
