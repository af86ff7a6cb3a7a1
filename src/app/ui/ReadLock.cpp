#include "app/ui/ReadLock.h"

#include <QAction>
#include <QWidget>

void ReadLock::lock(const QList<QWidget *> &widgets, const QList<QAction *> &actions)
{
    if (m_locked)
        return;
    m_locked = true;
    for (QWidget *widget : widgets)
        if (widget && widget->isEnabled()) {
            widget->setEnabled(false);
            m_widgets.append(widget);
        }
    for (QAction *action : actions)
        if (action && action->isEnabled()) {
            action->setEnabled(false);
            m_actions.append(action);
        }
}

void ReadLock::unlock()
{
    for (const QPointer<QWidget> &widget : std::as_const(m_widgets))
        if (widget)
            widget->setEnabled(true);
    for (const QPointer<QAction> &action : std::as_const(m_actions))
        if (action)
            action->setEnabled(true);
    m_widgets.clear();
    m_actions.clear();
    m_locked = false;
}
