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

    /// Lists of frequent names, for what a reading of a name can be told by.
    enum class List { GivenNames, Surnames, Quarters };
    /// `name` (one word or several) with each word that is a listed name but
    /// for its marks spelt as listed ("NİLUFER" → "NİLÜFER"); words no
    /// entry spells so stay as read.
    static QString withListedMarks(const QString &name, List list);
    /// A word of `name` is no listed name but one or two letters off one
    /// ("IBRAKIM", "CUMMURİYET"): a misread the clerk must look at. A name
    /// far from every entry is not judged.
    static bool nearListedName(const QString &name, List list);
    /// Every word of `name` is a listed name as listed.
    static bool listedName(const QString &name, List list);
    /// Both names of a Turkish passport's zone in `form`, restored from the
    /// page; the marks the zone's checks set stay.
    static void restoreFromPage(IdentityForm &form, const SWords &words);
};
