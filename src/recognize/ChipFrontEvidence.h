#pragma once

#include "ocr/SWord.h"

/// What on a page speaks for the front of the new Turkish card. No single
/// mark decides: a photographed card may lose its small labels, a worn one
/// its title, another state's card shares the English words. The front is
/// recognised when Turkish words (its title or its Turkish labels) and
/// enough other marks agree.
struct ChipFrontEvidence {
    bool turkishTitle = false; ///< "TÜRKİYE CUMHURİYETİ", loosely
    bool cardTitle = false;    ///< "KİMLİK KARTI"
    /// The whole title read as other letters, known by its words' initials
    bool titleInitials = false;
    bool englishTitle = false; ///< "REPUBLIC OF TURKEY/TÜRKİYE"
    bool oldCard = false;      ///< "NÜFUS CÜZDANI": the old card's front
    bool nationality = false;  ///< the value "T.C./TUR", loosely ("T.CJTUR")
    int turkishLabels = 0;     ///< labels found by their Turkish words
    int labels = 0;            ///< fields whose label was found, in the card's order
    int valueShapes = 0;       ///< "E/M", an eleven-digit number, two dates, a document number
    /// An identity number whose check digits hold: one eleven-digit number
    /// in a hundred does by chance.
    bool checkedNumber = false;

    static ChipFrontEvidence of(const SWords &words);

    /// Points needed, beyond the Turkish evidence, to take the page for the front.
    static constexpr int kEnough = 5;
    int points() const;
    bool recognised() const;
};
