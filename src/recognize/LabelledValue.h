#pragma once

#include "SWord.h"

#include <QString>

/// Values printed under (or beside) their labels, as the new Turkish card
/// prints them: "SOYADI / SURNAME" above the surname.
class LabelledValue
{
public:
    /// The page's words; a label the page reading cut into pieces on its
    /// line is joined again, once for every label looked up.
    explicit LabelledValue(const SWords &words);

    /// The text of the value of the first word that begins with `label`
    /// (case as printed, blanks ignored): the word nearest below it that
    /// starts within the label's columns, else the rest of the label's own
    /// word after it, else the nearest word to its right on its line. Words
    /// that are labels themselves (holding "/") are never values. Empty
    /// when the label is not there.
    QString find(const QString &label) const;

    /// `text` as labels compare: capitals without Turkish marks, blanks for
    /// punctuation, single blanks and none around "/".
    static QString folded(const QString &text);

private:
    SWords m_words;
};
