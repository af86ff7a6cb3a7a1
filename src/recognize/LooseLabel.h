#pragma once

#include <QString>

/// Printed labels found in what the page reading made of them: in any case,
/// with or without the Turkish marks, with punctuation lost or doubled and a
/// few letters wrong. Small print on a photographed card reads
/// "Dogum Tarihi", "DOĞUM TARIHl" or "Dogum Tanhi" for one label.
namespace LooseLabel {

/// `text` as labels compare: capitals without Turkish marks, blanks for
/// punctuation, single blanks and none around "/".
QString folded(const QString &text);

/// How many letters may be wrong in a label of `length` folded letters:
/// none in a short word ("ADI" must not be found in "ALI"), one in five
/// beyond.
int allowedEdits(qsizetype length);

/// Where the folded `label` starts a word of the folded `text`, allowing
/// allowedEdits() letters wrong, lost or added; -1 when it is not there.
/// `length` gets the length of the matched piece of `text`. `edits`, when
/// not negative, replaces allowedEdits().
qsizetype find(const QString &text, const QString &label, qsizetype *length = nullptr,
               int edits = -1);

} // namespace LooseLabel
