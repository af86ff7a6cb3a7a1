#pragma once

#include <QObject>
#include <QString>

class IdentityForm;

/// Colours doubtful boxes of the identity form: on every change of one of
/// the checked boxes (typed by the clerk or written by a reader) the box's
/// warning state follows its check. The date boxes also need a date that
/// exists (31.02 does not), since the store cannot keep any other.
/// Lives as long as the form's window.
class FieldChecker : public QObject
{
    Q_OBJECT

public:
    /// `dateSeparator` is the one the hotel date and expiry boxes are written with.
    explicit FieldChecker(IdentityForm &form, QObject *parent = nullptr,
                          QString dateSeparator = QStringLiteral("."));

    /// Warning when not empty and not all digits.
    void checkDigitsBox(const QString &box);
    /// Warning unless empty, or shaped dd.mm.yyyy and a date that exists.
    void checkDateBox(const QString &box);
    /// Warning unless empty or a date that exists, written with the separator.
    void checkAnyDateBox(const QString &box);

private Q_SLOTS:
    void onTextChanged(const QString &box, const QString &text);

private:
    /// Warning unless empty or a capital and two digits.
    void checkSeriBox(const QString &box);

    IdentityForm &m_form;
    QString m_separator;
};
