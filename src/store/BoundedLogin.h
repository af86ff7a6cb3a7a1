#pragma once

#include <QString>

/// Opens a Qt SQL connection on a thread of its own and waits for it no
/// longer than a deadline. A server driver's own time-outs do not bound a
/// log-in in every case (FreeTDS falls back to older protocols, looks a
/// named instance up, waits on each byte of a server that trickles them):
/// the desk must get its answer in time whatever the driver does.
///
/// On success the open connection is registered under `name` and belongs to
/// the calling thread. On a time-out the log-in is left on its own thread,
/// which keeps its connection and rests until the program ends (a rare cost
/// of a server that hangs); `name` is never usable by the caller afterwards.
class BoundedLogin
{
public:
    struct Result {
        bool opened = false;
        bool timedOut = false;
        QString error; ///< the driver's text when not opened in time
    };

    static Result open(const QString &driver, const QString &name, const QString &databaseName,
                       const QString &options, int timeoutMs);
};
