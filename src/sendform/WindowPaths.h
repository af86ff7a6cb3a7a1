#pragma once

#include "sendform/WindowSystem.h"

#include <QStringList>

/// Addressing a control of another program by its position in the window tree.

/// 1-based position of `window` in its sibling chain; -1 when the chain ends
/// without meeting it.
int SiblingIndex(WindowSystem &ws, WindowHandle window);

/// The n-th child of `window` (n of 1 or less: the first); none when missing.
WindowHandle ChildByIndex(WindowSystem &ws, WindowHandle window, int n);

/// Follows one child position per item from `start`; an item that is no
/// number counts as 0. No items: `start` itself.
WindowHandle WindowByIndexPath(WindowSystem &ws, WindowHandle start, const QStringList &items);

/// "1;3;2" -> {"1", "3", "2"}; empty pieces stay as empty items.
QStringList SplitIndexPath(const QString &text);

/// The index path of `control` below its top-level window: sibling positions
/// from the top-level window's child down to the control, joined by ";".
QString IndexPathOf(WindowSystem &ws, WindowHandle control);
