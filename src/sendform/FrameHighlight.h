#pragma once

#include "sendform/WindowSystem.h"

/// Inverts a frame along the inside edge of the window's whole rectangle;
/// a second call restores it. None does nothing.
void InvertWindowFrame(WindowSystem &ws, WindowHandle window);

/// The window whose frame a drag has inverted, or none. One per process: the
/// field mapping and the region drop share it, and only one drag runs at a time.
WindowHandle &HighlightedWindow();

/// Moves the highlight to `window` unless it is there already, so that exactly
/// one window carries the frame while the pointer moves.
void MoveHighlightTo(WindowSystem &ws, WindowHandle window);
