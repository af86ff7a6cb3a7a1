#include "sendform/atspi/AtspiKeys.h"

#include <atspi/atspi.h>
#include <X11/Xlib.h>

namespace {

unsigned long keysymOf(VirtualKey key)
{
    switch (key) {
    case VirtualKey::Delete:
        return 0xffff;
    case VirtualKey::Down:
        return 0xff54;
    case VirtualKey::Tab:
        return 0xff09;
    case VirtualKey::Return:
        return 0xff0d;
    }
    return 0;
}

// The hardware key of a key symbol in the X keyboard map; 0 without X.
int keycodeOf(VirtualKey key)
{
    static Display *display = XOpenDisplay(nullptr);
    if (!display)
        return 0;
    return XKeysymToKeycode(display, keysymOf(key));
}

} // namespace

void AtspiKeys::press(VirtualKey key, bool down)
{
    GError *error = nullptr;
    if (const int code = keycodeOf(key))
        atspi_generate_keyboard_event(code, nullptr, down ? ATSPI_KEY_PRESS : ATSPI_KEY_RELEASE,
                                      &error);
    else if (down)
        atspi_generate_keyboard_event(static_cast<glong>(keysymOf(key)), nullptr, ATSPI_KEY_SYM,
                                      &error);
    if (error)
        g_clear_error(&error);
}
