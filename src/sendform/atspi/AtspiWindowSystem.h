#pragma once

#include "sendform/WindowSystem.h"

#include <QElapsedTimer>
#include <QHash>

class FramePainter;
typedef struct _AtspiAccessible AtspiAccessible;
typedef struct _GError GError;

/// Other programs' windows over the desktop's accessibility bus (AT-SPI):
/// an application's frames are the top-level windows (caption: the frame's
/// name; class: the application's name), an accessible's children in order
/// are the sibling chain, role names are the control classes. Text is set
/// through the EditableText interface; keys are synthesised by the bus.
class AtspiWindowSystem : public WindowSystem
{
public:
    /// `painter` draws the frame highlight; null draws none (command line).
    explicit AtspiWindowSystem(FramePainter *painter = nullptr);
    ~AtspiWindowSystem() override;
    AtspiWindowSystem(const AtspiWindowSystem &) = delete;
    AtspiWindowSystem &operator=(const AtspiWindowSystem &) = delete;

    QString unavailableReason() override;
    WindowHandle windowAt(const QPoint &screenPoint) override;
    WindowHandle rootAncestor(WindowHandle window) override;
    WindowHandle parent(WindowHandle window) override;
    WindowHandle firstChild(WindowHandle window) override;
    WindowHandle firstSibling(WindowHandle window) override;
    WindowHandle nextSibling(WindowHandle window) override;
    QString caption(WindowHandle window) override;
    QString className(WindowHandle window) override;
    QString realClassName(WindowHandle window) override;
    QRect windowRect(WindowHandle window) override;
    void invertRect(WindowHandle window, const QRect &rect) override;
    WindowHandle foregroundWindow() override;
    WindowHandle findTopLevel(const QString &className, const QString &caption) override;
    void bringToTop(WindowHandle window) override;
    void focusControl(WindowHandle target, WindowHandle control) override;
    bool keyDown(WindowHandle control, VirtualKey key) override;
    void keyUp(WindowHandle control, VirtualKey key) override;
    bool sendCharacters(WindowHandle control, const QString &text) override;
    bool isEditControl(WindowHandle control) override;
    void setText(WindowHandle control, const QString &text) override;
    bool stoppedAnswering() override { return m_stopped; }

private:
    bool connect();
    /// Keeps one reference per accessible and names it by a handle; takes `owned`.
    WindowHandle handleFor(AtspiAccessible *owned);
    AtspiAccessible *accessible(WindowHandle window) const;
    QList<WindowHandle> topLevels(bool includeOwnProcess);
    void appendFrames(AtspiAccessible *app, bool includeOwnProcess, QList<WindowHandle> &frames);
    bool isTopLevel(AtspiAccessible *a);
    bool playOnSelection(WindowHandle control, VirtualKey key);
    /// Whether the state set of `a` holds `state`; false for none.
    bool hasState(AtspiAccessible *a, int state);
    /// Drops an error; one that says the program did not answer in time
    /// marks it as stopped.
    void note(GError *&error);

    FramePainter *m_painter;
    QHash<WindowHandle, AtspiAccessible *> m_refs;
    WindowHandle m_withoutFocus = 0; ///< focused by the sender, but it did not take the focus
    QElapsedTimer m_callClock;       ///< since the last call to another program
    bool m_stopped = false;
    bool m_tried = false;
    QString m_unavailable;
};
