#include "FormNameCheck.h"

#include "UseCountCheck.h"

#include "core/IdentityForm.h"

namespace {
UseCountCheck *check = nullptr;
} // namespace

void installFormNameCheck()
{
    check = &UseCountCheck::install(&IdentityForm::unknownNameUses,
                                    QStringLiteral("unknown identity box names"));
}

void expectUnknownFormNames(int count)
{
    if (check)
        check->expect(count);
}
