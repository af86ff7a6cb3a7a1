// The plugin's exports. Nothing may throw out of them: the program
// learns of failures through the error text.

#include "ocr/OcrEngine.h"
#include "ocr/plugins/tesseract/TesseractEngine.h"

#include <dlfcn.h>

#include <string>

namespace {

TesseractEngine *g_engine = nullptr;
std::string g_error;

// The profiles ship beside the plugin, wherever it was installed.
std::string pluginFolder()
{
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void *>(&pluginFolder), &info) == 0 || !info.dli_fname)
        return ".";
    const std::string path = info.dli_fname;
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

} // namespace

extern "C" __attribute__((visibility("default"))) OcrEngine *GetEngineObject(const char **errorText)
{
    try {
        if (!g_engine)
            g_engine = new TesseractEngine(pluginFolder());
        return g_engine;
    } catch (const std::exception &e) {
        g_error = std::string("The OCR engine could not start: ") + e.what();
        if (errorText)
            *errorText = g_error.c_str();
        return nullptr;
    }
}

extern "C" __attribute__((visibility("default"))) int DeinitializeEngine()
{
    try {
        delete g_engine;
        g_engine = nullptr;
        return 0;
    } catch (...) {
        g_engine = nullptr;
        return 1;
    }
}

extern "C" __attribute__((visibility("default"))) int EngineIsPreparing()
{
    return g_engine && g_engine->preparing() ? 1 : 0;
}
