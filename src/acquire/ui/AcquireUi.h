#pragma once

class ScanDriver;
class Scanner;
class DeskWindow;
class UserPrompts;

/// Wires scanning into the main window: "&Tara", the hand-off and the
/// command line, the picture chooser, the scan progress with its cancel
/// button, "Sadece Kaydet" and the scanner settings command.
class AcquireUi
{
public:
    /// The driver belongs to the window's reading session.
    static ScanDriver &install(DeskWindow &window, Scanner &scanner, UserPrompts &prompts);
    /// The menu command: the dialog, then the window re-reads its settings.
    static void openSettings(DeskWindow &window, Scanner &scanner, UserPrompts &prompts);
};
