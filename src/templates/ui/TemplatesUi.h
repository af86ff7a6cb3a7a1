#pragma once

class TemplateSession;
class DeskWindow;
class WindowSystem;

/// Templates and region recognition in the main window: rectangle selection
/// on the two side views, the drag of a selection onto an edit box, define
/// mode ("Tanıtma Aktif"), the template choice, the reading by template for
/// unknown layouts, "Kimlik Tanit", and the image tools "Kes", "Fit" and the
/// quarter turns.
namespace TemplatesUi {

/// Wires everything over the template parts of the window's reading
/// session, which must read with an engine (RecognizeUi) already; the
/// form-sheet dialog scans through the session's scanner when it has one.
TemplateSession &install(DeskWindow &window, WindowSystem &windows);

} // namespace TemplatesUi
