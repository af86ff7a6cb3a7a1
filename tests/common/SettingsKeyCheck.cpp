#include "SettingsKeyCheck.h"

#include "UseCountCheck.h"

#include "core/SettingsStore.h"

namespace {
UseCountCheck *check = nullptr;
} // namespace

void installSettingsKeyCheck()
{
    check = &UseCountCheck::install(&SettingsStore::unknownKeyUses,
                                    QStringLiteral("settings keys missing from the catalogue"));
}

void expectUnknownSettingKeys(int count)
{
    if (check)
        check->expect(count);
}
