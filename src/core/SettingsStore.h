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

    /// Reads and writes of the settings file under a name the catalogue
    /// (Settings) lacks, since the start; each is also logged under
    /// "vesikon.settings". Tests fail on any.
    static int unknownKeyUses();
};

/// The settings file's base name.
inline const QString kSettingsBase = QStringLiteral("Vesikon");

/// Shorthands by name, for files and tests; the program's own settings go
/// through Settings.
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
