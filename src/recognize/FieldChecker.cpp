#include "FieldChecker.h"

#include "DateText.h"
#include "FieldRepair.h"
#include "IdentityForm.h"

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
    const QString text = m_form.text(box);
    const bool exists = text.isEmpty() || DateText::parse(text, QStringLiteral(".")).has_value();
    m_form.setWarning(box, !FieldRepair::IsValidDate(text) || !exists);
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
    if (name == QLatin1String("EDIT_SERI"))
        checkSeriBox(box);
    else if (name == QLatin1String("EDIT_DOGUMTARIHI"))
        checkDateBox(box);
    else if (name == QLatin1String("EDIT_SERINO") || name == QLatin1String("EDIT_NKO_CILTNO") ||
             name == QLatin1String("EDIT_NKO_AILESIRANO") ||
             name == QLatin1String("EDIT_NKO_SIRANO"))
        checkDigitsBox(box);
    else if (name == QLatin1String("EDIT_PASS_EXPIRE") || name == QLatin1String("EDIT_CITARIHI") ||
             name == QLatin1String("EDIT_COUTTARIHI") ||
             name == QLatin1String("EDIT_C_VERILISTARIHI"))
        checkAnyDateBox(box);
}
