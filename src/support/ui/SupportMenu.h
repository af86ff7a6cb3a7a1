#pragma once

#include <memory>

class SupportLinks;
class TFKimlikTara2;
class UrlOpener;
class UserPrompts;

/// Wires the help and support items of the main window's menu.
class SupportMenu
{
public:
    /// Enables the window's help and support items and connects them.
    /// The links object lives as long as the window.
    static void install(TFKimlikTara2 &window, UrlOpener &opener, UserPrompts &prompts);
};
