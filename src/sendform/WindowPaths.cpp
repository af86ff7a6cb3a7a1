#include "sendform/WindowPaths.h"

int SiblingIndex(WindowSystem &ws, WindowHandle window)
{
    int count = 1;
    for (WindowHandle w = ws.firstSibling(window); w; w = ws.nextSibling(w), ++count) {
        if (w == window)
            return count;
    }
    return -1;
}

WindowHandle ChildByIndex(WindowSystem &ws, WindowHandle window, int n)
{
    WindowHandle w = window ? ws.firstChild(window) : 0;
    for (int i = 1; i < n && w; ++i)
        w = ws.nextSibling(w);
    return w;
}

WindowHandle WindowByIndexPath(WindowSystem &ws, WindowHandle start, const QStringList &items)
{
    WindowHandle w = start;
    for (const QString &item : items) {
        bool ok = false;
        int n = item.trimmed().toInt(&ok);
        if (!ok)
            n = 0;
        w = ChildByIndex(ws, w, n);
        if (!w)
            break;
    }
    return w;
}

QStringList SplitIndexPath(const QString &text)
{
    QStringList items = QString(text + QLatin1Char(';')).split(QLatin1Char(';'));
    items.removeLast(); // the piece after the appended ";"
    return items;
}

QString IndexPathOf(WindowSystem &ws, WindowHandle control)
{
    QString path;
    WindowHandle current = control;
    // Walk up until the current window is a top-level window itself. A
    // window that vanishes on the way leaves no path: half a path would
    // lead to another control.
    while (current) {
        const WindowHandle root = ws.rootAncestor(current);
        if (!root)
            return QString();
        if (root == current)
            return path;
        const QString index = QString::number(SiblingIndex(ws, current));
        path = path.isEmpty() ? index : index + QLatin1Char(';') + path;
        current = ws.parent(current);
    }
    return QString();
}
