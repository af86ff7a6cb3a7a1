#pragma once

#include <memory>

class SupportLinks;
class DeskWindow;

/// Wires the help and support items of the main window's menu.
class SupportMenu
{
public:
    /// Enables the window's help and support items and connects them to
    /// `links`, which the program's composition keeps while the window runs.
    static void install(DeskWindow &window, SupportLinks &links);
};
