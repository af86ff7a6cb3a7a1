#pragma once

#include "sendform/WindowSystem.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QStringList>

/// An in-memory window tree that records every message it receives, so that
/// mapping and sending can be exercised without another program.
///
/// Messages are recorded as short texts: "top 1", "focus 1 5", "down Delete 5",
/// "up Delete 5", "char 5 A" (one per character), "settext 5 Ali Veli".
/// Controls of class "Edit" or "text" are edit boxes.
class SimulatedWindowSystem : public WindowSystem
{
public:
    /// A new top-level window; top-level windows added later lie above earlier ones.
    WindowHandle addTopLevel(const QString &caption, const QString &realClass, const QRect &rect);
    /// A new last child of `parent`, `rect` in screen coordinates.
    WindowHandle addChild(WindowHandle parent, const QString &className, const QRect &rect);
    /// A child that names `parent` but is missing from its parent's sibling chain.
    WindowHandle addDetachedChild(WindowHandle parent, const QString &className, const QRect &rect);

    void setForeground(WindowHandle window) { m_foreground = window; }
    void setUnavailable(const QString &reason) { m_unavailable = reason; }
    /// Every message then takes this long to be handled.
    void setMessageDelayMs(int ms) { m_delayMs = ms; }
    /// The target stops answering after this many more messages.
    void stopAnsweringAfter(int messages) { m_answersLeft = messages; }
    /// A control that cannot take the focus (a list of another toolkit):
    /// keys for it are refused, as the real backend refuses them.
    void refuseFocus(WindowHandle control) { m_refusesFocus.insert(control); }
    /// The window and everything below it go away: every later question
    /// about them answers "none", as after a time-out or a closed program.
    void vanish(WindowHandle window);
    /// `window` vanishes right after the next lookup under the pointer has
    /// found its control: the program closed or stopped answering mid-drop.
    void vanishAfterNextLookup(WindowHandle window) { m_vanishAfterLookup = window; }

    QStringList messages;
    /// Rectangles currently inverted, per window, in window coordinates.
    QMap<WindowHandle, QList<QRect>> inverted;

    QString unavailableReason() override { return m_unavailable; }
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
    WindowHandle foregroundWindow() override { return node(m_foreground) ? m_foreground : 0; }
    WindowHandle findTopLevel(const QString &className, const QString &caption) override;
    void bringToTop(WindowHandle window) override;
    void focusControl(WindowHandle target, WindowHandle control) override;
    bool keyDown(WindowHandle control, VirtualKey key) override;
    void keyUp(WindowHandle control, VirtualKey key) override;
    bool sendCharacters(WindowHandle control, const QString &text) override;
    bool isEditControl(WindowHandle control) override;
    void setText(WindowHandle control, const QString &text) override;
    bool stoppedAnswering() override { return m_answersLeft == 0; }

private:
    struct Node {
        WindowHandle parent = 0;
        QList<WindowHandle> children;
        QString caption;
        QString className;
        QString realClass;
        QRect rect;
    };
    const Node *node(WindowHandle window) const;
    const QList<WindowHandle> *siblingsOf(WindowHandle window) const;
    WindowHandle deepestAt(WindowHandle window, const QPoint &point) const;
    void record(const QString &message);

    QMap<WindowHandle, Node> m_nodes;
    QSet<WindowHandle> m_refusesFocus;
    WindowHandle m_vanishAfterLookup = 0;
    QList<WindowHandle> m_topLevels;
    WindowHandle m_next = 1;
    WindowHandle m_foreground = 0;
    QString m_unavailable;
    int m_delayMs = 0;
    int m_answersLeft = -1; // -1: answers for ever
};
