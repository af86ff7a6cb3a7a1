#pragma once

#include <QObject>
#include <QString>

class IdentityForm;

/// Colours doubtful boxes of the identity form: on every change of one of
/// the six checked boxes (typed by the clerk or written by a reader) the box's
/// warning state follows its shape check. Lives as long as the form's window.
class FieldChecker : public QObject
{
    Q_OBJECT

public:
    explicit FieldChecker(IdentityForm &form, QObject *parent = nullptr);

    /// Warning when not empty and not all digits.
    void CheckDigitsBox(const QString &box);
    /// Warning unless empty or shaped dd.mm.yyyy.
    void CheckDateBox(const QString &box);

private Q_SLOTS:
    void onTextChanged(const QString &box, const QString &text);

private:
    void change_seri(const QString &box);

    IdentityForm &m_form;
};
