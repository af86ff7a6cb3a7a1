#include "ClearBeforeFront.h"

#include "IdentityForm.h"
#include "SettingsStore.h"

bool ClearBeforeFront::wanted(const IdentityForm &form)
{
    if (form.text(QStringLiteral("EDIT_BELGETIPI")) == QStringLiteral("Sadece Kaydet !"))
        return false;
    return SettingsStore::readFlag(QStringLiteral("Otomatik"),
                                   QStringLiteral("Onyuz ise Once Temizle"), true);
}
