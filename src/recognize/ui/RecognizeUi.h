#pragma once

class EngineLoader;
class FieldTables;
class DeskWindow;

/// Reading in the main window: the engine reads with the profile "Hassas
/// Oku" chooses, the Debug page shows the listing, the views show the images,
/// and "Tekrar Oku" reads the stored sides again.
namespace RecognizeUi {
/// Gives the window's reading session the engine and `tables` (both outlive
/// the window) and wires "Tekrar Oku".
void install(DeskWindow &window, const EngineLoader &loader, const FieldTables &tables);
} // namespace RecognizeUi
