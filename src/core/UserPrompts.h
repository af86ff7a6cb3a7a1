#pragma once

#include <QString>

/// How logic talks to the person at the desk. The main window answers with
/// message boxes, the command-line tool with its flags, tests with a script.
class UserPrompts
{
public:
    virtual ~UserPrompts() = default;

    /// A Yes/No/Cancel question captioned with the application title; true only for Yes.
    virtual bool askYesNo(const QString &text) = 0;
    /// The same question with "No" as the default answer, for a step that
    /// cannot be undone (closing the program).
    virtual bool askYesNoDefaultNo(const QString &text) { return askYesNo(text); }
    /// A plain message box (no icon) that the clerk acknowledges.
    virtual void showMessage(const QString &text) = 0;
    /// An error message box.
    virtual void showError(const QString &text) = 0;
    /// A warning message box.
    virtual void showWarning(const QString &text) = 0;
};
