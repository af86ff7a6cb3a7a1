#include "app/ui/WidgetPrompts.h"

#include "app/ui/VesikonApplication.h"

#include <QMessageBox>

namespace {
QString title()
{
    return VesikonApplication::title();
}
} // namespace

bool WidgetPrompts::askYesNo(const QString &text)
{
    QMessageBox box(QMessageBox::Question, title(), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, m_parent);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

bool WidgetPrompts::askYesNoDefaultNo(const QString &text)
{
    QMessageBox box(QMessageBox::Question, title(), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, m_parent);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Yes;
}

void WidgetPrompts::showMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, title(), text, QMessageBox::Ok, m_parent);
    box.exec();
}

void WidgetPrompts::showError(const QString &text)
{
    QMessageBox::critical(m_parent, title(), text);
}

void WidgetPrompts::showWarning(const QString &text)
{
    QMessageBox::warning(m_parent, title(), text);
}
