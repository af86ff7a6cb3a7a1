#pragma once

#include <QString>

#include <cstdint>

class EngineLoader;

/// The engine's start when the main window is created: the plugin named by
/// [Sistem] "FREngine.DLL Path" is loaded and set up (parent window,
/// application title, language "Turkish"), and its log started into
/// `logFile` when [Engine] "OCR Loglarini Tut" is "1" (an empty `logFile`:
/// no log, for reads that keep nothing). The log file is the owner's alone.
///
/// Returns the message to show the clerk, or an empty text when all went
/// well. The program goes on either way; without an engine every recognition
/// stops with its own error. `warning` gets what the clerk should know even
/// though the engine started (a configured plugin that is gone, replaced by
/// the installed one), empty otherwise.
QString StartEngine(EngineLoader &loader, std::uint64_t windowId, const QString &title,
                    const QString &logFile, QString *warning = nullptr);

/// The message for a plugin path that names no file.
QString MissingEngineMessage(const QString &libraryPath);
