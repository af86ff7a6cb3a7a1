// Stand-in plugins for the loader's paths. Built three times: without
// exports, without DeinitializeEngine, and with both exports; the
// environment variable VESIKON_FAKE_ENGINE chooses how they behave.

#include "ocr/OcrEngine.h"

#include <cstdlib>
#include <cstring>

namespace {

// Unused in the variant without exports.
[[maybe_unused]] bool modeIs(const char *wanted)
{
    const char *value = std::getenv("VESIKON_FAKE_ENGINE");
    return value && std::strcmp(value, wanted) == 0;
}

class IdleEngine final : public OcrEngine
{
public:
    std::string lastError() const override { return "idle engine"; }
    void setParentWindow(std::uint64_t) noexcept override {}
    void setApplicationTitle(const char *) noexcept override {}
    OcrLanguageSettings *createLanguageSettings() noexcept override { return nullptr; }
    bool beginLogging(const char *, bool) noexcept override { return false; }
    bool loadProfile(const char *) noexcept override { return false; }
    OcrDocument *openImageDocument(const char *) noexcept override { return nullptr; }
    OcrCharParams createCharParams() const noexcept override { return {}; }
};

IdleEngine g_engine;

} // namespace

#ifndef FAKE_NO_EXPORTS
extern "C" __attribute__((visibility("default"))) OcrEngine *GetEngineObject(const char **errorText)
{
    if (modeIs("fail-with-text")) {
        *errorText = "Lisans bulunamadı";
        return nullptr;
    }
    if (modeIs("fail-silent"))
        return nullptr;
    return &g_engine;
}
#ifndef FAKE_NO_DEINIT
extern "C" __attribute__((visibility("default"))) int DeinitializeEngine()
{
    return modeIs("deinit-fails") ? 1 : 0;
}
#endif
#else
extern "C" __attribute__((visibility("default"))) int SomethingElse()
{
    return 0;
}
#endif
