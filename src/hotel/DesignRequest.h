#pragma once

#include <Qt>

/// "Yazdır" opens the card designer instead of the preview when the last key
/// press before it was Ctrl alone. Process-wide, false at start.
class DesignRequest
{
public:
    /// Every key press seen by the hotel dialog: the request is set when the
    /// modifiers are exactly Ctrl and no mouse button is held, cleared otherwise.
    static void keyPressed(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
    static bool isSet();
    /// Reads and clears the request, as every "Yazdır" does.
    static bool take();

private:
    static bool s_requested;
};
