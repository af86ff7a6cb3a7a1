#pragma once

#include <QKeySequence>
#include <QList>

class QAbstractButton;
class QAction;
class QMenu;

/// A command of the desk reached by keys: a menu action with its keys over
/// the button that does the work, so that the subsystems wire only the
/// button. The button's tooltip names the first key.
class DeskCommand
{
public:
    /// The action added to `menu`; it clicks `button` when that is enabled.
    static QAction *add(QMenu *menu, QAbstractButton *button, const QString &text,
                        const QList<QKeySequence> &keys);
};
