#pragma once

#include <memory>

class QMainWindow;
class SupportLinks;
class UrlOpener;
class UserPrompts;

/// Wires the help and support items of the main window's menu.
class SupportMenu
{
public:
    /// Finds the items by name in `window`, enables them and connects them.
    /// The links object lives as long as the window.
    static void install(QMainWindow &window, UrlOpener &opener, UserPrompts &prompts);
};
