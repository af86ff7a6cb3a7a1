#include "sendform/FrameHighlight.h"

void InvertWindowFrame(WindowSystem &ws, WindowHandle window)
{
    if (!window)
        return;
    const QRect r = ws.windowRect(window);
    if (r.isEmpty())
        return;
    const int w = r.width();
    const int h = r.height();
    const int t = (h - 6 < 0 || w - 6 < 0) ? 1 : 3;
    // Four bands that do not overlap, so that each pixel is inverted once.
    ws.invertRect(window, QRect(0, 0, w, t));             // top
    ws.invertRect(window, QRect(0, t, t, h - t));         // left
    ws.invertRect(window, QRect(t, h - t, w - t, t));     // bottom
    ws.invertRect(window, QRect(w - t, t, t, h - 2 * t)); // right
}

WindowHandle &HighlightedWindow()
{
    static WindowHandle highlighted = 0;
    return highlighted;
}

void MoveHighlightTo(WindowSystem &ws, WindowHandle window)
{
    WindowHandle &current = HighlightedWindow();
    if (window == current)
        return;
    InvertWindowFrame(ws, current);
    InvertWindowFrame(ws, window);
    current = window;
}
