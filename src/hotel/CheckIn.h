#pragma once

#include "hotel/Reservation.h"

class DatabaseConnection;
class UserPrompts;

/// "CheckIn Yap": marks the selected reservation checked in when it is still
/// reserved, has a room and arrives on the hotel system's program date.
class CheckIn
{
public:
    CheckIn(DatabaseConnection &hotel, UserPrompts &prompts);

    /// Raises EException with the refusal's text; returns whether exactly one
    /// reservation changed ("Oda CheckIn Yapıldı" is shown then, nothing
    /// otherwise: another station got there first).
    bool run(const Reservation &reservation);

private:
    QDateTime programDate();

    DatabaseConnection &m_hotel;
    UserPrompts &m_prompts;
};
