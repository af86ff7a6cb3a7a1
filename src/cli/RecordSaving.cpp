#include "RecordSaving.h"

namespace RecordSaving {

std::function<void(IdentityForm &)> saver()
{
    return {};
}

} // namespace RecordSaving
