#pragma once

#include <QString>

/// One key of the settings file: where it is, what it holds, what it is when
/// missing and what it does. Names are spelled exactly as stored files hold
/// them (Turkish, with blanks). A key family's names hold "%1" (and "%2")
/// where a part is filled in at the read (a box name, a value).
struct SettingKey {
    enum class Type { Text, Number, Flag, Path, Date, Connection };

    const char *section; // UTF-8
    const char *key;     // UTF-8
    Type type;
    /// Written into the file when the key is missing; null where the read
    /// supplies it (a folder in the home folder, the window's size).
    const char *defaultValue;
    /// One sentence for the administrator.
    const char *meaning;
    /// What the default is where the read supplies it.
    const char *computedDefault = nullptr;

    QString sectionName() const { return QString::fromUtf8(section); }
    QString keyName() const { return QString::fromUtf8(key); }
    QString defaultText() const { return QString::fromUtf8(defaultValue); }
    bool isFamily() const;
};
