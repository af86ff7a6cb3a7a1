#pragma once

#include "core/UserPrompts.h"

class QWidget;

/// Message boxes captioned with the application title, parented to the main
/// window once it exists.
class WidgetPrompts : public UserPrompts
{
public:
    void setParentWindow(QWidget *parent) { m_parent = parent; }

    bool askYesNo(const QString &text) override;
    bool askYesNoDefaultNo(const QString &text) override;
    void showMessage(const QString &text) override;
    void showError(const QString &text) override;
    void showWarning(const QString &text) override;

private:
    QWidget *m_parent = nullptr;
};
