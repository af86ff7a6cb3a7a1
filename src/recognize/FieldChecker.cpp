#include "recognize/FieldChecker.h"

#include "core/Box.h"
#include "core/DateText.h"
#include "recognize/FieldRepair.h"
#include "core/IdentityForm.h"

FieldChecker::FieldChecker(IdentityForm &form, QObject *parent, QString dateSeparator)
    : QObject(parent), m_form(form), m_separator(std::move(dateSeparator))
{
    connect(&form, &IdentityForm::textChanged, this, &FieldChecker::onTextChanged);
}

void FieldChecker::checkDigitsBox(const QString &box)
{
    const QString text = m_form.text(box);
    m_form.setWarning(box, !text.isEmpty() && !FieldRepair::AllDigits(text));
}

void FieldChecker::checkDateBox(const QString &box)
{
    // The shape (two digits, two digits, four digits) in the desk's own
    // separator, and a day that exists.
    const QString text = m_form.text(box);
    const bool exists = text.isEmpty() || DateText::parse(text, m_separator).has_value();
    QString dotted = text;
    dotted.replace(m_separator, QStringLiteral("."));
    m_form.setWarning(box, !FieldRepair::IsValidDate(dotted) || !exists);
}

void FieldChecker::checkAnyDateBox(const QString &box)
{
    const QString text = m_form.text(box);
    m_form.setWarning(box, !text.isEmpty() && !DateText::parse(text, m_separator));
}

void FieldChecker::checkSeriBox(const QString &box)
{
    m_form.setWarning(box, !FieldRepair::IsValidSeri(m_form.text(box)));
}

void FieldChecker::onTextChanged(const QString &box, const QString &)
{
    // Only these boxes are checked; every other box keeps its colour.
    const QString name = box.toUpper();
    if (name == Box::Series)
        checkSeriBox(box);
    else if (name == Box::BirthDate)
        checkDateBox(box);
    else if (name == Box::SerialNumber || name == Box::RegistryVolume ||
             name == Box::RegistryFamilyNumber || name == Box::RegistryEntryNumber)
        checkDigitsBox(box);
    else if (name == Box::PassportExpiry || name == Box::ArrivalDate ||
             name == Box::DepartureDate || name == Box::IssueDate)
        checkAnyDateBox(box);
}
