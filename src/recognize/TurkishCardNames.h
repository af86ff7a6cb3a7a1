#pragma once

#include "ocr/SWord.h"

#include <QString>

class IdentityForm;

/// The new Turkish card's two sides meet in one record: its front prints the
/// names with Turkish letters, its zone without them. A Turkish passport's
/// page prints them too, above its zone.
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
    /// The name as the page prints it, with its Turkish letters: the run of
    /// printed words that is `zoneName` after transliteration and differs
    /// from it. Empty when the page prints no such name (then the zone's
    /// letters stay, never a guess).
    static QString printedWithTurkishLetters(const SWords &words, const QString &zoneName);
    /// The province `place` names, spelt as the state prints it ("KOCAELI"
    /// or "Kocaeli" → "KOCAELİ"): the page reading drops marks, and every
    /// registry and many birthplaces are one of the 81 provinces. Empty
    /// when `place`, its marks aside, is no province.
    static QString province(const QString &place);
    /// Both names of a Turkish passport's zone in `form`, restored from the
    /// page; the marks the zone's checks set stay.
    static void restoreFromPage(IdentityForm &form, const SWords &words);
};
