#include "ClearBeforeFront.h"

#include "Box.h"
#include "IdentityForm.h"
#include "SettingsStore.h"

bool ClearBeforeFront::wanted(const IdentityForm &form)
{
    if (form.text(Box::DocumentType) == QStringLiteral("Sadece Kaydet !"))
        return false;
    return SettingsStore::readFlag(QStringLiteral("Otomatik"),
                                   QStringLiteral("Onyuz ise Once Temizle"), true);
}
