#pragma once

#include <QString>

class UserPrompts;

/// The one settings file ("Vesikon.Ini" in the home folder) and any other INI
/// file named by a full path. There is no cache: every call opens the file,
/// so an edit by hand takes effect at the next read.
class SettingsStore
{
public:
    /// Value stored for a key that counts as missing.
    static constexpr const char *Sentinel = "xyz123";

    /// Where read errors are shown; null shows nothing (they still fall back).
    static void setPrompts(UserPrompts *prompts);

    /// Path of a settings file by base name, or `file` itself when it names a folder.
    static QString pathFor(const QString &file);

    /// Reads [section] key; a missing key (or one holding the sentinel) is
    /// written back with `defaultValue` at once. Never throws: an error is shown
    /// and the default returned.
    static QString read(const QString &base, const QString &section, const QString &key,
                        const QString &defaultValue);
    /// Writes one value; errors are swallowed.
    static void write(const QString &file, const QString &section, const QString &key,
                      const QString &value);

    /// Reads an integer setting; text that is no integer gives `fallback`.
    static int readInt(const QString &section, const QString &key, int defaultValue);
    /// Reads a flag: "1" is on, anything else off.
    static bool readFlag(const QString &section, const QString &key, bool defaultOn);
};

/// The settings file's base name.
inline const QString kSettingsBase = QStringLiteral("Vesikon");

/// Shorthands with the names the rest of the program uses.
inline QString ReadSetting(const QString &base, const QString &section, const QString &key,
                           const QString &defaultValue)
{
    return SettingsStore::read(base, section, key, defaultValue);
}
inline void WriteSetting(const QString &file, const QString &section, const QString &key,
                         const QString &value)
{
    SettingsStore::write(file, section, key, value);
}
