#pragma once

#include <QList>
#include <QPointer>

class QAction;
class QWidget;

/// What the clerk cannot use while a read runs (the commands, the record
/// list, the pages, the image tools): disabled when the read starts and
/// given back as each was when it ends, so that what a subsystem left
/// disabled stays so.
class ReadLock
{
public:
    void lock(const QList<QWidget *> &widgets, const QList<QAction *> &actions);
    void unlock();
    bool isLocked() const { return m_locked; }

private:
    QList<QPointer<QWidget>> m_widgets;
    QList<QPointer<QAction>> m_actions;
    bool m_locked = false;
};
