#pragma once

#include <QString>

class IdentityForm;

/// The new Turkish card's two sides meet in one record: its front prints the
/// names with Turkish letters, its zone without them.
class TurkishCardNames
{
public:
    /// Ç→C, Ğ→G, İ→I, Ö→O, Ş→S, Ü→U, as the zone writes the letters.
    static QString transliterate(const QString &name);
    /// Puts the front's names into the form over the zone's (`zoneSurname`,
    /// `zoneGiven`): they win where they are the zone's after
    /// transliteration; where they differ the box is marked, not guessed.
    /// An empty front name leaves the zone's.
    static void merge(IdentityForm &form, const QString &frontSurname, const QString &frontGiven,
                      const QString &zoneSurname, const QString &zoneGiven);
};
