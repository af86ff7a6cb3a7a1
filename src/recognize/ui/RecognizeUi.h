#pragma once

#include <functional>

class EngineLoader;
class FieldTables;
class RecognitionDriver;
class TFKimlikTara2;

/// The recognition driver's place in the main window: the engine reads with
/// the profile "Hassas Oku" chooses, the Debug page shows the listing, the
/// views show the images, and "Tekrar Oku" reads the stored sides again.
namespace RecognizeUi {
/// Makes the driver (it lives as long as the window) and wires "Tekrar Oku".
/// `saveRecord` saves the form as a record after every run.
RecognitionDriver &install(TFKimlikTara2 &window, EngineLoader &loader, const FieldTables &tables,
                           std::function<void()> saveRecord);
} // namespace RecognizeUi
