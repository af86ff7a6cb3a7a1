#include "hotel/DesignRequest.h"

bool DesignRequest::s_requested = false;

void DesignRequest::keyPressed(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    // The keypad flag is not a modifier the clerk holds.
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    s_requested = held == Qt::ControlModifier && buttons == Qt::NoButton;
}

bool DesignRequest::isSet()
{
    return s_requested;
}

bool DesignRequest::take()
{
    const bool requested = s_requested;
    s_requested = false;
    return requested;
}
