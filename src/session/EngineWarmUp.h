#pragma once

#include <QString>

#include <functional>

class EngineLoader;

/// The engine's models loaded before the first page: a small made-up page
/// read once with the profile the desk starts with, so that Tesseract, the
/// profile, the zone model and the image plugins are in memory when the
/// clerk's first document comes.
class EngineWarmUp
{
public:
    /// The work, for a worker thread; it keeps nothing and raises nothing.
    static std::function<void()> job(const EngineLoader &engine, const QString &profile,
                                     const QString &tempFolder);
};
