#pragma once

#include "ocr/SWord.h"

#include <QString>

class FieldTables;
class IdentityForm;

/// The reading steps of the Turkish identity card ("NÜFUS CUZDANI"): each side
/// is placed with its field table, its numeric fields repaired, and the front
/// adds the nationality and a guess of the sex from the given name. Marking
/// the type, showing the image and naming the archive file are the driver's.
class TurkishCardReader
{
public:
    TurkishCardReader(IdentityForm &form, const FieldTables &tables, QString dateSeparator);

    /// A front starts a new guest: the caller empties the form first when
    /// its rule says so.
    void readFront(const SWords &words);
    /// Adds to what the form holds; never clears.
    void readBack(const SWords &words);

    /// "M" when any male entry occurs in `givenName`, else "F" when any female
    /// entry does, else empty (case-sensitive substrings, "İ" and "I" differ).
    static QString guessSex(const QString &givenName);

private:
    void repairFront();
    /// Returns the boxes whose value the card's own labels give.
    QStringList takeByLabels(const SWords &words, bool front);
    /// Returns the boxes the column reading filled.
    QStringList takeByColumn(const SWords &words);
    /// The series and its number by their shapes where the table placed
    /// none of theirs.
    void takeSeriesByShape(const SWords &words);
    /// A name of two words the page reading kept apart ("MEHMET" and "ALİ"
    /// with a caption ordered between them): the table placed one, the
    /// other stands right beside it on its line, no value of any box.
    void joinNameNeighbours(const SWords &words, bool front);
    /// Names and places as printed: capitals, a province with its marks.
    void repairPlaces(bool front);
    /// Marks the boxes whose values break a rule of their kind, for the
    /// clerk to compare with the card.
    void markDoubts(bool front);
    /// Marks the values the reading cannot vouch for beyond their shape: a
    /// name in two boxes, a piece of a longer word, a registry province
    /// that is none, a number of the wrong length.
    void markWeakValues(const SWords &words, bool front);
    /// Marks the values read from words the page reading itself was unsure
    /// of: a name, a place or a number a letter or a digit off keeps its
    /// shape, and only the reading's doubt tells it.
    void markUnsureWords(const SWords &words, bool front);
    /// Marks the names a poorly fitting field table alone placed: neither
    /// their labels nor the column of values put them there.
    void markPositionOnly(const QStringList &vouched);

    IdentityForm &m_form;
    const FieldTables &m_tables;
    QString m_separator;
};
