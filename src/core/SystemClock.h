#pragma once

#include "core/Clock.h"

/// The machine's local time.
class SystemClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
