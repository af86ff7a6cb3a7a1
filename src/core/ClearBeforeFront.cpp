#include "core/ClearBeforeFront.h"

#include "core/Box.h"
#include "core/IdentityForm.h"
#include "core/Settings.h"

bool ClearBeforeFront::wanted(const IdentityForm &form)
{
    if (form.text(Box::DocumentType) == QStringLiteral("Sadece Kaydet !"))
        return false;
    return Settings::flag(Setting::ClearFormBeforeFront);
}
