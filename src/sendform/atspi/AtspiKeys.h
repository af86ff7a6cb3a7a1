#pragma once

#include "sendform/WindowSystem.h"

/// Key presses synthesised by the accessibility bus; they go to whatever
/// control has the keyboard focus.
class AtspiKeys
{
public:
    /// Presses (`down`) or releases a key. Without X the bus only knows whole
    /// strokes: the press sends press and release, the release nothing.
    static void press(VirtualKey key, bool down);
};
