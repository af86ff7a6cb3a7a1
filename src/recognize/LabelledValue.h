#pragma once

#include "ocr/SWord.h"

#include <QString>
#include <QStringList>

#include <optional>

/// Values printed under (or beside) their labels, as the new Turkish card
/// prints them: "SOYADI / SURNAME" above the surname.
class LabelledValue
{
public:
    /// How the page's phrases are taken.
    enum class Phrases {
        AsRead,
        /// The new card's own value shapes cut out of merged phrases and
        /// never joined to a value (see CardValueShapes::shapesApart).
        ShapesApart,
    };
    /// The page's words; a label the page reading cut into pieces on its
    /// line is joined again, once for every label looked up.
    explicit LabelledValue(const SWords &words, Phrases phrases = Phrases::AsRead);

    /// The text of the value of the first word with `label` at the start of
    /// one of its words (compared loosely, see LooseLabel; a word with the
    /// label as spelt wins over one with letters wrong): the word nearest below it that
    /// starts within the label's columns, else the rest of the label's own
    /// word after it, else the nearest word to its right on its line. Words
    /// that are labels themselves (holding "/") are never values. Empty
    /// when the label is not there.
    /// With `phraseStart`, the label must open its phrase: "ADI" is not
    /// the end of "BABA ADI".
    QString find(const QString &label, bool phraseStart = false) const;
    /// The value of the first of `spellings` the page shows ("GIVEN NAME"
    /// where "ADI" was misread).
    QString find(const QStringList &spellings) const;
    /// Where `label` stands: its own columns when it was read in one phrase
    /// with others.
    std::optional<SWord> label(const QString &label) const;
    /// The page's words, pieces of one label joined.
    const SWords &words() const { return m_words; }
    /// A bilingual label such as "SOYADI / SURNAME": never a value.
    static bool isLabel(const SWord &word);

    /// `text` as labels compare: capitals without Turkish marks, blanks for
    /// punctuation, single blanks and none around "/".
    static QString folded(const QString &text);

private:
    const SWord *locate(const QString &label, SWord &own, QString &rest,
                        bool phraseStart = false) const;

    SWords m_words;
    bool m_shapesApart = false;
};
