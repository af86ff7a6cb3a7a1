#include "app/ui/IdentityFormView.h"

#include "core/Box.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// A box's caption in the clerk's language (the form holds the Turkish text).
QString caption(const IdentityForm::Box &box)
{
    return QCoreApplication::translate("IdentityForm", box.label.toUtf8().constData());
}

const QColor kWarningColour(255, 170, 170);

// Boxes that sit on the row of the box before them, after their own small label.
const QHash<QString, QString> &secondOnRow()
{
    static const QHash<QString, QString> pairs = {
        {Box::DocumentType, Box::RecordId},
        {Box::PassportNumber, Box::PassportExpiry},
        {Box::ArrivalDate, Box::DepartureDate},
        {Box::SerialNumber, Box::Series},
    };
    return pairs;
}

const QStringList &registryBoxes()
{
    static const QStringList names = {Box::RegistryProvince,     Box::RegistryDistrict,
                                      Box::RegistryVillage,      Box::RegistryVolume,
                                      Box::RegistryFamilyNumber, Box::RegistryEntryNumber,
                                      Box::MaritalStatus,        Box::BloodGroup};
    return names;
}

QStringList shownBoxes(const IdentityForm &form, IdentityForm::Page page, const QStringList &except)
{
    QStringList names;
    for (const auto &box : form.boxes())
        if (box.page == page && box.shown && !box.readOnly && !except.contains(box.name))
            names.append(box.name);
    return names;
}

} // namespace

IdentityFormView::IdentityFormView(IdentityForm &form, QObject *parent)
    : QObject(parent), m_form(form)
{
    connect(&m_form, &IdentityForm::textChanged, this, &IdentityFormView::onModelText);
    connect(&m_form, &IdentityForm::warningChanged, this, &IdentityFormView::onModelWarning);
    connect(&m_form, &IdentityForm::doubtfulChanged, this, &IdentityFormView::onModelDoubt);
}

const IdentityForm::Box &IdentityFormView::box(const QString &name) const
{
    return m_form.boxes()[m_form.names().indexOf(m_form.canonicalName(name))];
}

QLineEdit *IdentityFormView::makeEdit(const IdentityForm::Box &box, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(box.name);
    edit->setText(box.text);
    edit->setReadOnly(box.readOnly);
    const QString name = box.name;
    connect(edit, &QLineEdit::textEdited, this,
            [this, name](const QString &text) { m_form.setText(name, text); });
    m_edits.insert(name, edit);
    return edit;
}

QLineEdit *IdentityFormView::edit(const QString &name)
{
    const QString canonical = m_form.canonicalName(name);
    if (canonical.isEmpty())
        return nullptr;
    if (QLineEdit *existing = m_edits.value(canonical))
        return existing;
    return makeEdit(box(canonical), nullptr);
}

QList<QWidget *> IdentityFormView::tabChain()
{
    QList<QWidget *> chain;
    for (const IdentityForm::Page page : {IdentityForm::Page::Front, IdentityForm::Page::Back}) {
        for (const auto &b : m_form.boxes()) {
            QLineEdit *e = edit(b.name);
            if (b.page == page && b.shown && !b.readOnly && e->focusPolicy() != Qt::NoFocus)
                chain.append(e);
        }
    }
    return chain;
}

void IdentityFormView::addRows(QWidget *group, const QStringList &names, bool bold)
{
    auto *layout = new QFormLayout(group);
    layout->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // Close rows: the front page's boxes fit above a record list of ten
    // rows on a 768-pixel screen.
    layout->setVerticalSpacing(2);
    layout->setContentsMargins(6, 4, 6, 4);
    QFont font = group->font();
    font.setBold(bold);
    for (const QString &name : names) {
        QLineEdit *first = makeEdit(box(name), group);
        first->setFont(font);
        auto *label = new QLabel(caption(box(name)), group);
        label->setBuddy(first);
        const QString second = secondOnRow().value(name);
        if (second.isEmpty()) {
            layout->addRow(label, first);
            continue;
        }
        QLineEdit *other = makeEdit(box(second), group);
        other->setFont(font);
        auto *row = new QHBoxLayout;
        row->addWidget(first, 3);
        row->addWidget(new QLabel(caption(box(second)), group));
        row->addWidget(other, 2);
        if (second == Box::RecordId) {
            // The record number is the store's, not the clerk's.
            other->setReadOnly(true);
            other->setStyleSheet(QStringLiteral("color: grey;"));
            other->setFocusPolicy(Qt::NoFocus);
        }
        layout->addRow(label, row);
    }
}

QWidget *IdentityFormView::buildFrontPage(QWidget *parent)
{
    auto *group = new QGroupBox(tr("Kimlik Belgesinin "), parent);
    addRows(group, shownBoxes(m_form, IdentityForm::Page::Front, secondOnRow().values()), true);
    return group;
}

QWidget *IdentityFormView::buildBackPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    auto *nko = new QGroupBox(tr("Nüfusa Kayıtlı Olduğu"), page);
    addRows(nko, registryBoxes(), false);
    auto *hotel = new QGroupBox(page);
    QStringList rest = shownBoxes(m_form, IdentityForm::Page::Back, secondOnRow().values());
    for (const QString &name : registryBoxes())
        rest.removeAll(name);
    addRows(hotel, rest, false);
    column->addWidget(nko);
    column->addWidget(hotel);
    column->addStretch();
    return page;
}

void IdentityFormView::buildHiddenBoxes(QWidget *parent)
{
    for (const auto &b : m_form.boxes())
        if (!b.shown && !m_edits.contains(b.name))
            makeEdit(b, parent)->hide();
}

void IdentityFormView::onModelText(const QString &name, const QString &text)
{
    if (QLineEdit *e = m_edits.value(name); e && e->text() != text)
        e->setText(text);
}

void IdentityFormView::onModelWarning(const QString &name, bool)
{
    paint(name);
}

void IdentityFormView::onModelDoubt(const QString &name, bool on)
{
    if (QLineEdit *e = m_edits.value(name))
        e->setToolTip(on ? m_form.doubtReason(name) : QString());
    paint(name);
}

void IdentityFormView::paint(const QString &name)
{
    QLineEdit *e = m_edits.value(name);
    if (!e)
        return;
    if (!m_form.warning(name) && !m_form.doubtful(name)) {
        e->setPalette(QPalette()); // back to the theme's own colours
        return;
    }
    // Light red with dark text, readable in a dark theme too.
    QPalette p = e->palette();
    p.setColor(QPalette::Base, kWarningColour);
    p.setColor(QPalette::Text, QColor(Qt::black));
    e->setPalette(p);
}

void IdentityFormView::setReadOnly(bool readOnly)
{
    for (const IdentityForm::Box &b : m_form.boxes())
        if (QLineEdit *e = m_edits.value(b.name))
            e->setReadOnly(readOnly || b.readOnly || b.name == Box::RecordId);
}
