#pragma once

#include <memory>

class SupportLinks;
class TFKimlikTara2;

/// Wires the help and support items of the main window's menu.
class SupportMenu
{
public:
    /// Enables the window's help and support items and connects them to
    /// `links`, which the program's composition keeps while the window runs.
    static void install(TFKimlikTara2 &window, SupportLinks &links);
};
