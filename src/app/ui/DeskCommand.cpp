#include "DeskCommand.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>

QAction *DeskCommand::add(QMenu *menu, QAbstractButton *button, const QString &text,
                          const QList<QKeySequence> &keys)
{
    QAction *action = menu->addAction(text);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    const QString key = keys.first().toString(QKeySequence::NativeText);
    button->setToolTip(button->toolTip() + QStringLiteral(" (") + key + QLatin1Char(')'));
    // A command the button cannot run (not wired, or busy) does nothing.
    QObject::connect(action, &QAction::triggered, button, [button] {
        if (button->isEnabled())
            button->click();
    });
    return action;
}
