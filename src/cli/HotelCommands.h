#pragma once

#include "CliCommand.h"

/// vesikon-cli commands on the hotel system's database: the reservation
/// list, the guest-card transfer of a stored record and the check-in.
namespace HotelCommands {
CliCommand list();
CliCommand transfer();
CliCommand checkIn();
} // namespace HotelCommands
