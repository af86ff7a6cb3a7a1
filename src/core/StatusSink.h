#pragma once

#include <QString>

/// The status line. Long work on the one thread shows its progress here, so an
/// implementation repaints at once.
class StatusSink
{
public:
    virtual ~StatusSink() = default;
    /// An empty text clears the line.
    virtual void showStatus(const QString &text) = 0;
};
