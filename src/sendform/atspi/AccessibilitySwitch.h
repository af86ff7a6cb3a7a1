#pragma once

#include <QString>

/// The desktop's accessibility switch (the session bus's org.a11y.Status
/// IsEnabled), which Qt, browser and office programs watch before they show
/// their controls on the accessibility bus.
class AccessibilitySwitch
{
public:
    /// Turns it on when it is off, as a screen reader does. Returns an empty
    /// text when it is on afterwards, otherwise why not.
    static QString ensureEnabled();
};
