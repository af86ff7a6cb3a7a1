#include "FieldChecker.h"

#include "FieldRepair.h"
#include "IdentityForm.h"

FieldChecker::FieldChecker(IdentityForm &form, QObject *parent) : QObject(parent), m_form(form)
{
    connect(&form, &IdentityForm::textChanged, this, &FieldChecker::onTextChanged);
}

void FieldChecker::CheckDigitsBox(const QString &box)
{
    const QString text = m_form.text(box);
    m_form.setWarning(box, !text.isEmpty() && !FieldRepair::AllDigits(text));
}

void FieldChecker::CheckDateBox(const QString &box)
{
    m_form.setWarning(box, !FieldRepair::IsValidDate(m_form.text(box)));
}

void FieldChecker::change_seri(const QString &box)
{
    m_form.setWarning(box, !FieldRepair::IsValidSeri(m_form.text(box)));
}

void FieldChecker::onTextChanged(const QString &box, const QString &)
{
    // Only these six boxes are checked; every other box keeps its colour.
    const QString name = box.toUpper();
    if (name == QLatin1String("EDIT_SERI"))
        change_seri(box);
    else if (name == QLatin1String("EDIT_DOGUMTARIHI"))
        CheckDateBox(box);
    else if (name == QLatin1String("EDIT_SERINO") || name == QLatin1String("EDIT_NKO_CILTNO") ||
             name == QLatin1String("EDIT_NKO_AILESIRANO") ||
             name == QLatin1String("EDIT_NKO_SIRANO"))
        CheckDigitsBox(box);
}
