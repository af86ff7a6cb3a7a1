#pragma once

#include "ocr/SWord.h"

#include <QString>

class FieldTables;

/// Which reader a recognised page goes to, decided from the word list's
/// scores against the five field tables, the keywords of the word listing
/// and the minimum type score.
struct DocumentDecision {
    /// New branches go after the old ones.
    enum class Branch {
        Passport,
        German,
        Belgian,
        TurkishFront,
        TurkishBack,
        Unknown,
        TurkishChipFront
    };

    Branch branch = Branch::Unknown;
    /// The best single table score seen (the back-plus-front sum never counts).
    double best = 0;
    /// "NÜFUS " (with its blank) occurs in the listing, or, on a page without
    /// a zone line, the old card's title loosely read ("NUFUS CUZJDAN").
    bool nufus = false;
    /// "MAHALLE", "VERİLİŞ", "KAN GRUBU" or "İSLAM" occurs in the listing, or,
    /// on a page without a zone line, two of the old card's back captions,
    /// blood group or marital state loosely read.
    bool backWords = false;
    /// The new Turkish card's front: its title, labels and values agree (ChipFrontEvidence).
    bool chipFront = false;
    /// Table scores; the Turkish ones stay 0 when the zone layouts won, and
    /// `back` holds the back-plus-front sum when that rule applied.
    double pass = 0, ger = 0, bel = 0, front = 0, back = 0;
    /// How many words (merged phrases) the page gave.
    qsizetype wordCount = 0;

    /// The page holds two lines of a zone's size in a layout of their own (an
    /// older national card): a document, of unknown layout.
    bool zoneOfItsOwn = false;

    /// How many readable words (three letters or digits or more) the page gave.
    qsizetype readableWords = 0;

    /// Fewer readable words than this and no card can be on the page: every
    /// card prints at least a title, a name and a number.
    static constexpr qsizetype kFewestCardWords = 4;
    /// The read found no document: no words at all, or too few readable
    /// ones for any card (a blank page, a hand, the scanner's lid). Such a
    /// read is an error for the clerk, not a record. A page of readable
    /// text that no reader knows is a document of unknown layout instead,
    /// for the template choice, whatever its scores.
    bool foundNoDocument(double minimum) const;
    /// Counts the words of three letters or digits or more in `words`.
    static qsizetype countReadableWords(const SWords &words);

    /// Scores `words` and picks the branch. `listing` is the run's word
    /// listing (keywords are searched there, case-sensitively); `minimum` is
    /// a fraction (0.65 for 65 %).
    static DocumentDecision decide(const FieldTables &tables, const SWords &words,
                                   const QString &listing, double minimum);

    /// The box text of the document type for a branch ("PASAPORT", ...).
    static QString typeText(Branch branch);
    /// True for the three machine-readable-zone branches.
    static bool isZone(Branch branch);
};
