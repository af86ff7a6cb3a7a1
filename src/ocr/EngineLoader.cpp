#include "ocr/EngineLoader.h"

#include "core/EException.h"
#include "core/HomeFolder.h"
#include "ocr/OcrEngine.h"
#include "core/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace {

QString loaderError()
{
    const char *text = ::dlerror();
    return text ? QString::fromLocal8Bit(text) : QString();
}

QString engineError(const OcrEngine *engine, const QString &fallback)
{
    const QString text = engine ? QString::fromStdString(engine->lastError()) : QString();
    return text.isEmpty() ? fallback : text;
}

bool isInside(const QString &path, const QString &folder)
{
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString canonicalPath = QFileInfo(path).canonicalFilePath();
    return !canonicalFolder.isEmpty() &&
           (canonicalPath == canonicalFolder ||
            canonicalPath.startsWith(canonicalFolder + QLatin1Char('/')));
}

} // namespace

EngineLoader::~EngineLoader()
{
    try {
        unloadEngine();
    } catch (const EException &) {
        // Leaving anyway: nothing can be done about a failing deinitialisation here.
    }
}

void EngineLoader::loadEngine(const QString &libraryPath)
{
    if (m_engine)
        return;
    // RTLD_LOCAL keeps the plugin's symbols (Tesseract's) out of the program;
    // the plugin finds its own dependencies through its $ORIGIN run path.
    // The plugin binds its own references as it loads (it is linked so), so
    // a Tesseract it does not fit is still refused here; the references
    // inside its libraries (network, TLS and archive libraries a page read
    // never calls) bind lazily, which spares a read a tenth of its start.
    void *library = ::dlopen(QFile::encodeName(libraryPath).constData(), RTLD_LAZY | RTLD_LOCAL);
    if (!library) {
        const QString reason = loaderError();
        RaiseError(QStringLiteral("Can't load ") + libraryPath +
                   (reason.isEmpty() ? QString() : QLatin1Char('\n') + reason));
    }
    auto getEngine = reinterpret_cast<GetEngineObjectFunction>(::dlsym(library, "GetEngineObject"));
    const char *errorText = nullptr;
    OcrEngine *engine = getEngine ? getEngine(&errorText) : nullptr;
    if (!engine) {
        const QString message = (errorText && *errorText)
                                    ? QString::fromUtf8(errorText)
                                    : QStringLiteral("Can't obtain Engine object");
        ::dlclose(library);
        RaiseError(message);
    }
    m_library = library;
    m_engine = engine;
    m_isPreparing =
        reinterpret_cast<EngineIsPreparingFunction>(::dlsym(library, "EngineIsPreparing"));
}

bool EngineLoader::enginePreparing() const
{
    return m_engine && m_isPreparing && m_isPreparing() != 0;
}

void EngineLoader::setUpLanguage(const QString &language)
{
    if (!m_engine)
        RaiseError(QStringLiteral("Can't obtain Engine object"));
    if (!m_languageSettings) {
        m_languageSettings = m_engine->createLanguageSettings();
        if (!m_languageSettings)
            RaiseError(engineError(m_engine, QStringLiteral("Can't create language settings")));
    }
    if (!m_languageSettings->setTextLanguage(language.toUtf8().constData()))
        RaiseError(engineError(m_engine, QStringLiteral("Unknown language ") + language));
}

void EngineLoader::unloadEngine()
{
    if (!m_engine)
        return;
    if (m_languageSettings)
        m_languageSettings->release();
    m_languageSettings = nullptr;
    m_engine = nullptr;
    m_isPreparing = nullptr;

    void *library = m_library;
    m_library = nullptr;
    auto deinitialize =
        reinterpret_cast<DeinitializeEngineFunction>(::dlsym(library, "DeinitializeEngine"));
    const int result = deinitialize ? deinitialize() : 0;
    ::dlclose(library);
    if (!deinitialize)
        RaiseError(QStringLiteral("Can't obtain address of deinitialization procedure"));
    if (result != 0)
        RaiseError(QStringLiteral("Engine deinitialization failed"));
}

QString EngineLoader::configuredLibraryPath()
{
    return Settings::text(Setting::EnginePath).trimmed();
}

EngineLoader::LibraryChoice EngineLoader::chooseLibrary()
{
    const QString configured = configuredLibraryPath();
    if (configured.isEmpty())
        return {defaultLibraryPath(), QString()};
    if (QFileInfo(configured).isFile())
        return {configured, QString()};
    const QString installed = defaultLibraryPath();
    if (!QFileInfo(installed).isFile())
        return {configured, QString()};
    return {installed,
            QCoreApplication::translate(
                "EngineLoader", "Ayarlardaki OCR motoru bulunamadı (%1); programla kurulan motor "
                                "kullanılıyor: %2")
                .arg(configured, installed)};
}

QString EngineLoader::defaultLibraryPath()
{
    const QString name = QString::fromLatin1(kOcrPluginFileName);
    const QString exeDir = HomeFolder::executableDir();
    const QString installed =
        QDir::cleanPath(exeDir + QStringLiteral("/../") + QStringLiteral(VESIKON_INSTALL_LIBDIR) +
                        QStringLiteral("/vesikon/") + name);
    QStringList candidates;
    // A program run from the build tree (tests included) takes the plugin built with it.
    const QString buildTree = QStringLiteral(VESIKON_BUILD_ROOT);
    if (isInside(exeDir, buildTree))
        candidates << QStringLiteral(VESIKON_BUILD_PLUGIN_DIR "/") + name;
    candidates << exeDir + QLatin1Char('/') + name
               << QDir::cleanPath(exeDir + QStringLiteral("/../lib/vesikon/") + name) << installed;
    for (const QString &candidate : std::as_const(candidates))
        if (QFileInfo::exists(candidate))
            return candidate;
    return installed;
}
