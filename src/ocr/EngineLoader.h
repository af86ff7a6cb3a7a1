#pragma once

#include "ocr/OcrEngine.h"

#include <QString>

/// Loads the OCR engine plugin at run time and holds the one engine object
/// (and its language settings) while the main window lives.
///
/// Errors are raised as EException. Texts: "Can't load " + path (followed by
/// the system loader's own explanation on the next line), the engine's error
/// description, "Can't obtain Engine object", "Can't obtain address of
/// deinitialization procedure", "Engine deinitialization failed".
class EngineLoader
{
public:
    EngineLoader() = default;
    EngineLoader(const EngineLoader &) = delete;
    EngineLoader &operator=(const EngineLoader &) = delete;
    /// Unloads quietly when still loaded.
    ~EngineLoader();

    /// Loads the library at `libraryPath` and obtains its engine. Does
    /// nothing when an engine is loaded already. A library without the export
    /// GetEngineObject, or whose engine cannot start, is unloaded again.
    void loadEngine(const QString &libraryPath);
    /// Releases the language settings and the engine, deinitialises and frees
    /// the library. Does nothing when no engine is loaded. The library is
    /// freed even when deinitialisation fails (the error is raised after).
    void unloadEngine();

    bool isLoaded() const { return m_engine != nullptr; }
    /// The engine, or null when none is loaded.
    OcrEngine *engine() const { return m_engine; }
    /// Whether the engine still prepares something in the background that
    /// no reading has needed yet; false for a plugin that cannot tell.
    bool enginePreparing() const;

    /// Creates the language settings (kept until unloading) and sets the
    /// text language. Raises the engine's error.
    void setUpLanguage(const QString &language);

    /// [Sistem] "FREngine.DLL Path" as stored: empty (its default, written on
    /// the first read) means the engine installed with this program, so the
    /// settings follow the program when it moves; a path is one an
    /// administrator set.
    static QString configuredLibraryPath();

    /// The plugin to load and, when the settings had to be overruled, why.
    struct LibraryChoice {
        QString path;
        QString warning; ///< empty unless a stored path was passed over
    };
    /// The configured plugin; the installed one when none is configured, or
    /// when the configured file is gone (with a warning, the setting kept).
    /// A path that is gone with no installed engine either stays the choice,
    /// so that the error names what the administrator set.
    static LibraryChoice chooseLibrary();
    /// The plugin where the program ships it: the build tree (when running
    /// from it), the executable's folder, then ../lib/vesikon/; the installed
    /// place when none of them holds it.
    static QString defaultLibraryPath();

private:
    void *m_library = nullptr;
    OcrEngine *m_engine = nullptr;
    EngineIsPreparingFunction m_isPreparing = nullptr;
    OcrLanguageSettings *m_languageSettings = nullptr;
};
