#include "app/ui/DeskCommand.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QMenu>

namespace {

// Keeps "(key)" at the end of the button's tooltip, also when the subsystem
// that wires the button sets a tooltip of its own later.
class KeyInToolTip : public QObject
{
public:
    KeyInToolTip(QAbstractButton *button, const QString &key) : QObject(button), m_key(key)
    {
        button->installEventFilter(this);
        apply(button);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ToolTipChange)
            apply(static_cast<QAbstractButton *>(watched));
        return false;
    }

private:
    void apply(QAbstractButton *button) const
    {
        const QString suffix = QStringLiteral(" (") + m_key + QLatin1Char(')');
        if (!button->toolTip().endsWith(suffix))
            button->setToolTip(button->toolTip() + suffix);
    }

    QString m_key;
};

} // namespace

QString DeskCommand::keyText(const QKeySequence &key)
{
    // The same words whatever the desktop's language: Qt's Turkish names
    // call the Enter key "Dönüş", which no keyboard at the desk shows.
    QString text = key.toString(QKeySequence::PortableText);
    text.replace(QStringLiteral("Return"), QStringLiteral("Enter"));
    return text;
}

QAction *DeskCommand::add(QMenu *menu, QAbstractButton *button, const QString &text,
                          const QList<QKeySequence> &keys)
{
    const QString key = keyText(keys.first());
    // Text after a tab is what the menu shows as the key.
    QAction *action = menu->addAction(text + QLatin1Char('\t') + key);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    new KeyInToolTip(button, key);
    // A command the button cannot run (not wired, or busy) does nothing.
    QObject::connect(action, &QAction::triggered, button, [button] {
        if (button->isEnabled())
            button->click();
    });
    return action;
}
