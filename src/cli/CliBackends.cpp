#include "cli/CliBackends.h"

#include "sendform/atspi/AtspiWindowSystem.h"
#include "ocr/EngineLoader.h"
#include "ocr/OcrEngine.h"
#include "recognize/FieldTables.h"
#include "hotel/HotelConnection.h"
#include "store/IdentityDatabase.h"
#include "store/KeychainSecretStore.h"
#include "acquire/sane/SaneScanner.h"

namespace {

template <typename T, typename... Args> T &once(std::unique_ptr<T> &slot, Args &&...args)
{
    if (!slot)
        slot = std::make_unique<T>(std::forward<Args>(args)...);
    return *slot;
}

} // namespace

CliBackends::CliBackends() = default;

// The users of the keyring go before it.
CliBackends::~CliBackends()
{
    m_hotel.reset();
    m_identityDatabase.reset();
}

bool CliBackends::engineStillPreparing() const
{
    return m_engine && m_engine->enginePreparing();
}

void CliBackends::closeAllButEngine()
{
    m_hotel.reset();
    m_identityDatabase.reset();
    m_windows.reset();
    m_tables.reset();
    m_scanner.reset();
    m_secrets.reset();
}

KeychainSecretStore &CliBackends::secrets()
{
    return once(m_secrets);
}

Scanner &CliBackends::scanner()
{
    return once(m_scanner);
}

EngineLoader &CliBackends::engine()
{
    return once(m_engine);
}

const FieldTables &CliBackends::fieldTables()
{
    return once(m_tables);
}

IdentityDatabase &CliBackends::identityDatabase()
{
    return once(m_identityDatabase, &secrets());
}

HotelConnection &CliBackends::hotel()
{
    return once(m_hotel, &secrets());
}

WindowSystem &CliBackends::desktopWindows()
{
    if (!m_windows)
        m_windows = std::make_unique<AtspiWindowSystem>();
    return *m_windows;
}
