#pragma once

#include <QImage>

#include <functional>

class EngineLoader;
class RecognitionDriver;
class TemplateSession;
class TFKimlikTara2;
class WindowSystem;

/// Templates and region recognition in the main window: rectangle selection
/// on the two side views, the drag of a selection onto an edit box, define
/// mode ("Tanıtma Aktif"), the template choice, the reading by template for
/// unknown layouts, "Kimlik Tanit", and the image tools "Kes", "Fit" and the
/// quarter turns.
namespace TemplatesUi {

/// Wires everything; the state lives as long as the window. `scan` scans one
/// image for the form-sheet dialog (empty: its "Tara" is off).
TemplateSession &install(TFKimlikTara2 &window, EngineLoader &loader, WindowSystem &windows,
                         RecognitionDriver &recognition, std::function<QImage()> scan);

} // namespace TemplatesUi
