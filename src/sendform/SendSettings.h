#pragma once

#include <QString>

/// The settings of the section "Aktarim" and the two translation tables the
/// sending reads; every read goes to the file again, so a hand edit or the
/// mapping dialog takes effect at the next sending.
class SendSettings
{
public:
    struct Options {
        bool positionMode = false; ///< translated boxes sent as list positions
        bool tabAfterPosition = false;
        bool enterAfterPosition = false;
        bool foldCapitals = false;
        bool plainBirthDate = true; ///< no "." or "/" in the birth date
    };

    static QString targetCaption();
    static QString targetClass();
    static void writeTarget(const QString &caption, const QString &className);
    static QString hotelConnectionString();
    static Options readOptions();

    /// The value-translation entry of a box's value; a missing entry is
    /// written with the value itself.
    static QString translated(const QString &boxName, const QString &value);
    /// The list position for a translated value; -1 (also written when
    /// missing) for none.
    static int listPosition(const QString &boxName, const QString &value);
};
