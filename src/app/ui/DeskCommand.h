#pragma once

#include <QKeySequence>
#include <QList>

class QAbstractButton;
class QAction;
class QMenu;

/// A command of the desk reached by keys: a menu action with its keys over
/// the button that does the work, so that the subsystems wire only the
/// button. The menu and the button's tooltip name the first key.
class DeskCommand
{
public:
    /// A key as the desk's keyboard labels it ("Ctrl+Enter", "F2"), the
    /// same in every desktop language.
    static QString keyText(const QKeySequence &key);
    /// The action added to `menu`; it clicks `button` when that is enabled.
    static QAction *add(QMenu *menu, QAbstractButton *button, const QString &text,
                        const QList<QKeySequence> &keys);
};
