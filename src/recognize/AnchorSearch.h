#pragma once

#include "recognize/SScanInfo.h"
#include "ocr/SWord.h"

class IdentityForm;

/// The best placement of a field table over a word list.
struct AnchorResult {
    double score = 0; ///< summed pattern scores of the placement / number of rows
    int word = 0;     ///< index of the anchor word
    int row = 0;      ///< index of the table row it stands for

    bool operator==(const AnchorResult &) const = default;
};

/// Tries every word as every row, moves the table there and sums the pattern
/// scores of the words under the moved rows (each row's point grown by 10
/// units on every side, strict overlap). The first strictly best hypothesis
/// in word-major, row-minor order wins. Empty table or list: score 0 at (0, 0).
AnchorResult FindAnchor(const SScanInfos &table, const SWords &words);

/// Writes every word lying on a row of the placement given by the anchor into
/// that row's box, words in order and rows in order within each word, so the
/// last word on a box wins. Boxes no word falls on are left alone.
void PlaceFields(const SScanInfos &table, const SWords &words, int anchorWord, int anchorRow,
                 IdentityForm &form);

/// FindAnchor, then PlaceFields with its anchor; returns the search's result.
AnchorResult ScanAndPlace(const SScanInfos &table, const SWords &words, IdentityForm &form);
