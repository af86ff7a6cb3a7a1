#include "RecordSaving.h"

#include "AppContext.h"
#include "IdentityDatabase.h"
#include "IdentityStore.h"
#include "KeychainSecretStore.h"

#include <memory>

namespace RecordSaving {

std::function<void(AppContext)> saver()
{
    // Shared by the saves of one command, opened only when a save happens.
    auto secrets = std::make_shared<KeychainSecretStore>();
    auto database = std::make_shared<std::unique_ptr<IdentityDatabase>>();
    return [secrets, database](AppContext context) {
        if (!*database)
            *database = std::make_unique<IdentityDatabase>(secrets.get());
        IdentityStore store(**database, context);
        store.saveForm();
    };
}

} // namespace RecordSaving
