#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QtGlobal>

/// A window or control of any program, as the window system names it; 0 is none.
using WindowHandle = quintptr;

/// Keys the sender presses in another program's control.
enum class VirtualKey { Delete, Down, Tab, Return };

/// The window operations that field mapping and sending need, on windows and
/// controls of other programs. The logic runs against this interface only, so
/// it works the same over the desktop's accessibility bus and over an
/// in-memory tree in tests.
///
/// Every call is synchronous: it returns once the other program has handled it.
class WindowSystem
{
public:
    virtual ~WindowSystem() = default;

    /// Empty when the window system can be used; otherwise a message for the clerk.
    virtual QString unavailableReason() = 0;

    /// The deepest control under a screen point, or none.
    virtual WindowHandle windowAt(const QPoint &screenPoint) = 0;
    /// The top-level window that holds `window` (itself for a top-level window).
    virtual WindowHandle rootAncestor(WindowHandle window) = 0;
    /// The parent of `window`; none for a top-level window.
    virtual WindowHandle parent(WindowHandle window) = 0;
    virtual WindowHandle firstChild(WindowHandle window) = 0;
    /// The first window on the same level as `window` (its parent's first child).
    virtual WindowHandle firstSibling(WindowHandle window) = 0;
    virtual WindowHandle nextSibling(WindowHandle window) = 0;

    /// Caption of a window (a top-level window's title).
    virtual QString caption(WindowHandle window) = 0;
    /// Class of a control ("text", "combo box", ...).
    virtual QString className(WindowHandle window) = 0;
    /// Class of a top-level window as the same program's other copies share it.
    virtual QString realClassName(WindowHandle window) = 0;

    /// The whole window's rectangle on the screen, frame included; empty for none.
    virtual QRect windowRect(WindowHandle window) = 0;
    /// Inverts `rect` (in the window's own coordinates) on the screen; doing it
    /// twice restores the picture.
    virtual void invertRect(WindowHandle window, const QRect &rect) = 0;

    /// The window that has the keyboard focus at the desktop level, or none.
    virtual WindowHandle foregroundWindow() = 0;
    /// A top-level window by class and caption; an empty value matches any.
    virtual WindowHandle findTopLevel(const QString &className, const QString &caption) = 0;
    virtual void bringToTop(WindowHandle window) = 0;

    /// Moves the focus of `target` to its control `control`.
    virtual void focusControl(WindowHandle target, WindowHandle control) = 0;
    /// Presses a key in `control`. False when the key could not reach that
    /// control (it did not take the focus and the key cannot be played on it
    /// otherwise): the key is then not sent at all, since it would land in
    /// whatever control of the target holds the focus.
    virtual bool keyDown(WindowHandle control, VirtualKey key) = 0;
    virtual void keyUp(WindowHandle control, VirtualKey key) = 0;
    /// Types the characters one after the other, each as one keyboard
    /// character; false when they could not reach `control` (nothing sent).
    virtual bool sendCharacters(WindowHandle control, const QString &text) = 0;

    /// Whether `control` is an edit box (of any toolkit): a text entry whose
    /// text can be set.
    virtual bool isEditControl(WindowHandle control) = 0;
    /// Replaces the whole text of an edit box.
    virtual void setText(WindowHandle control, const QString &text) = 0;

    /// True once the program last talked to did not answer within the call
    /// time limit; cleared by the next window lookup.
    virtual bool stoppedAnswering() = 0;
};
