#pragma once

#include "core/IdentityForm.h"

#include <QHash>
#include <QObject>

class QGroupBox;
class QLineEdit;
class QWidget;

/// The edit boxes of the identity form, built from the model and kept in step
/// with it both ways: what the clerk types goes into the model, what readers
/// write into the model shows in the box, and a warning paints it light red.
class IdentityFormView : public QObject
{
    Q_OBJECT

public:
    explicit IdentityFormView(IdentityForm &form, QObject *parent = nullptr);

    /// The group of the front page ("Kimlik Belgesinin ").
    QWidget *buildFrontPage(QWidget *parent);
    /// The groups of the back page ("Nüfusa Kayıtlı Olduğu" and the hotel fields).
    QWidget *buildBackPage(QWidget *parent);

    /// Hidden widgets for the boxes that are never shown but filled and read
    /// like the others, parented to `parent`.
    void buildHiddenBoxes(QWidget *parent);

    /// The widget that mirrors a box (created on first use for hidden boxes
    /// and the file-name boxes, which other parts of the window place).
    QLineEdit *edit(const QString &name);
    /// The boxes the clerk types into, front page then back page, each in
    /// the form's order. The page not shown hides its boxes, so Tab passes
    /// them over.
    QList<QWidget *> tabChain();
    /// While a read runs the boxes take no typing (the file-name boxes never do).
    void setReadOnly(bool readOnly);

private:
    const IdentityForm::Box &box(const QString &name) const;
    QLineEdit *makeEdit(const IdentityForm::Box &box, QWidget *parent);
    void addRows(QWidget *group, const QStringList &names, bool bold);
    void onModelText(const QString &name, const QString &text);
    void onModelWarning(const QString &name, bool on);
    void onModelDoubt(const QString &name, bool on);
    void paint(const QString &name);

    IdentityForm &m_form;
    QHash<QString, QLineEdit *> m_edits;
};
