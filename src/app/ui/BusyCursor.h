#pragma once

/// The program's one hourglass: shown while work blocks the window or a
/// read runs, taken away when it ends, however often it was asked for. The
/// object shows it for its lifetime; the static calls serve the hooks that
/// start and end work in different places.
class BusyCursor
{
public:
    BusyCursor() { show(); }
    ~BusyCursor() { clear(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

    /// Shows the hourglass unless it already shows.
    static void show();
    /// Back to the default cursor, whatever was set before.
    static void clear();
};
