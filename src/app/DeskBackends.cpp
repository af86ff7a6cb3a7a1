#include "app/DeskBackends.h"

#include "core/EException.h"
#include "core/UserPrompts.h"

std::unique_ptr<DeskBackends> DeskBackends::build(UserPrompts &prompts)
{
    auto backends = std::make_unique<DeskBackends>();
    // Default connection string first, then the fix of older tables.
    try {
        backends->identityDatabase.runOneTimeColumnFix();
    } catch (const EException &e) {
        prompts.showError(e.message());
    }
    return backends;
}
