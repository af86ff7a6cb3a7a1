#include "core/ClearBeforeFront.h"

#include "core/Box.h"
#include "core/IdentityForm.h"
#include "core/SettingsStore.h"

bool ClearBeforeFront::wanted(const IdentityForm &form)
{
    if (form.text(Box::DocumentType) == QStringLiteral("Sadece Kaydet !"))
        return false;
    return SettingsStore::readFlag(QStringLiteral("Otomatik"),
                                   QStringLiteral("Onyuz ise Once Temizle"), true);
}
