#include "sendform/SimulatedWindowSystem.h"

#include <QThread>

namespace {

QString keyName(VirtualKey key)
{
    switch (key) {
    case VirtualKey::Delete:
        return QStringLiteral("Delete");
    case VirtualKey::Down:
        return QStringLiteral("Down");
    case VirtualKey::Tab:
        return QStringLiteral("Tab");
    case VirtualKey::Return:
        return QStringLiteral("Return");
    }
    return QString();
}

} // namespace

WindowHandle SimulatedWindowSystem::addTopLevel(const QString &caption, const QString &realClass,
                                                const QRect &rect)
{
    const WindowHandle id = m_next++;
    m_nodes.insert(id, Node{0, {}, caption, realClass, realClass, rect});
    m_topLevels.append(id);
    return id;
}

WindowHandle SimulatedWindowSystem::addChild(WindowHandle parent, const QString &className,
                                             const QRect &rect)
{
    const WindowHandle id = addDetachedChild(parent, className, rect);
    m_nodes[parent].children.append(id);
    return id;
}

WindowHandle SimulatedWindowSystem::addDetachedChild(WindowHandle parent, const QString &className,
                                                     const QRect &rect)
{
    const WindowHandle id = m_next++;
    m_nodes.insert(id, Node{parent, {}, QString(), className, className, rect});
    return id;
}

const SimulatedWindowSystem::Node *SimulatedWindowSystem::node(WindowHandle window) const
{
    auto it = m_nodes.constFind(window);
    return it == m_nodes.constEnd() ? nullptr : &it.value();
}

const QList<WindowHandle> *SimulatedWindowSystem::siblingsOf(WindowHandle window) const
{
    const Node *n = node(window);
    if (!n)
        return nullptr;
    return n->parent ? &node(n->parent)->children : &m_topLevels;
}

WindowHandle SimulatedWindowSystem::deepestAt(WindowHandle window, const QPoint &point) const
{
    const Node *n = node(window);
    // Later children lie above earlier ones.
    for (auto it = n->children.crbegin(); it != n->children.crend(); ++it)
        if (node(*it)->rect.contains(point))
            return deepestAt(*it, point);
    return window;
}

WindowHandle SimulatedWindowSystem::windowAt(const QPoint &screenPoint)
{
    WindowHandle found = 0;
    for (auto it = m_topLevels.crbegin(); it != m_topLevels.crend() && !found; ++it)
        if (node(*it)->rect.contains(screenPoint))
            found = deepestAt(*it, screenPoint);
    if (m_vanishAfterLookup) {
        vanish(m_vanishAfterLookup);
        m_vanishAfterLookup = 0;
    }
    return found;
}

WindowHandle SimulatedWindowSystem::rootAncestor(WindowHandle window)
{
    const Node *n = node(window);
    if (!n)
        return 0;
    return n->parent ? rootAncestor(n->parent) : window;
}

WindowHandle SimulatedWindowSystem::parent(WindowHandle window)
{
    const Node *n = node(window);
    return n ? n->parent : 0;
}

WindowHandle SimulatedWindowSystem::firstChild(WindowHandle window)
{
    const Node *n = node(window);
    return n && !n->children.isEmpty() ? n->children.first() : 0;
}

WindowHandle SimulatedWindowSystem::firstSibling(WindowHandle window)
{
    const QList<WindowHandle> *siblings = siblingsOf(window);
    return siblings && !siblings->isEmpty() ? siblings->first() : 0;
}

WindowHandle SimulatedWindowSystem::nextSibling(WindowHandle window)
{
    const QList<WindowHandle> *siblings = siblingsOf(window);
    if (!siblings)
        return 0;
    const qsizetype i = siblings->indexOf(window);
    return i >= 0 && i + 1 < siblings->size() ? siblings->at(i + 1) : 0;
}

QString SimulatedWindowSystem::caption(WindowHandle window)
{
    const Node *n = node(window);
    return n ? n->caption : QString();
}

QString SimulatedWindowSystem::className(WindowHandle window)
{
    const Node *n = node(window);
    return n ? n->className : QString();
}

QString SimulatedWindowSystem::realClassName(WindowHandle window)
{
    const Node *n = node(window);
    return n ? n->realClass : QString();
}

QRect SimulatedWindowSystem::windowRect(WindowHandle window)
{
    const Node *n = node(window);
    return n ? n->rect : QRect();
}

void SimulatedWindowSystem::invertRect(WindowHandle window, const QRect &rect)
{
    QList<QRect> &rects = inverted[window];
    if (!rects.removeOne(rect))
        rects.append(rect);
    if (rects.isEmpty())
        inverted.remove(window);
}

WindowHandle SimulatedWindowSystem::findTopLevel(const QString &className, const QString &caption)
{
    for (WindowHandle w : std::as_const(m_topLevels)) {
        const Node *n = node(w);
        if ((className.isEmpty() || n->realClass == className) &&
            (caption.isEmpty() || n->caption == caption))
            return w;
    }
    return 0;
}

void SimulatedWindowSystem::record(const QString &message)
{
    if (m_answersLeft == 0)
        return;
    if (m_answersLeft > 0)
        --m_answersLeft;
    if (m_delayMs > 0)
        QThread::msleep(static_cast<unsigned long>(m_delayMs));
    messages.append(message);
}

void SimulatedWindowSystem::bringToTop(WindowHandle window)
{
    record(QStringLiteral("top %1").arg(window));
}

void SimulatedWindowSystem::focusControl(WindowHandle target, WindowHandle control)
{
    record(QStringLiteral("focus %1 %2").arg(target).arg(control));
}

bool SimulatedWindowSystem::keyDown(WindowHandle control, VirtualKey key)
{
    if (m_refusesFocus.contains(control))
        return false;
    record(QStringLiteral("down %1 %2").arg(keyName(key)).arg(control));
    return true;
}

void SimulatedWindowSystem::keyUp(WindowHandle control, VirtualKey key)
{
    if (m_refusesFocus.contains(control))
        return;
    record(QStringLiteral("up %1 %2").arg(keyName(key)).arg(control));
}

bool SimulatedWindowSystem::sendCharacters(WindowHandle control, const QString &text)
{
    if (m_refusesFocus.contains(control))
        return false;
    for (QChar c : text)
        record(QStringLiteral("char %1 %2").arg(control).arg(c));
    return true;
}

void SimulatedWindowSystem::vanish(WindowHandle window)
{
    const Node *n = node(window);
    if (!n)
        return;
    const QList<WindowHandle> children = n->children;
    for (WindowHandle child : children)
        vanish(child);
    if (n->parent)
        m_nodes[n->parent].children.removeAll(window);
    m_topLevels.removeAll(window);
    m_nodes.remove(window);
}

bool SimulatedWindowSystem::isEditControl(WindowHandle control)
{
    const Node *n = node(control);
    return n && (n->className == QLatin1String("Edit") || n->className == QLatin1String("text"));
}

void SimulatedWindowSystem::setText(WindowHandle control, const QString &text)
{
    record(QStringLiteral("settext %1 %2").arg(control).arg(text));
}
