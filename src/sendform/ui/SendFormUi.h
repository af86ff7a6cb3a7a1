#pragma once

class SendFormService;
class DeskWindow;

/// Wires sending into the main window: its mapping list `VLE`, the menu
/// command "Gönderilecek Formu Tanımla" and the "&Aktar" button.
class SendFormUi
{
public:
    /// Loads the mapping file into the window's list (a creation step),
    /// enables and connects the two commands. `sending` (over the window's
    /// form) outlives the window's use of it, as the program's composition keeps it.
    static void install(DeskWindow &window, SendFormService &sending);

    /// The mapping dialog, with the main window hidden while it is open;
    /// afterwards the window's list is loaded again from the file.
    static void openMappingDialog(DeskWindow &window, SendFormService &service);
};
