#pragma once

#include <QDateTime>

/// The time of day, injected so that date rules can be tested on fixed days.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
};
