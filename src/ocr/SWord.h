#pragma once

#include <QList>
#include <QString>

/// One recognised word, or neighbouring words of a line joined into a phrase
/// (separated by single blanks), with its rectangle in 1/150 inch from the
/// image's top-left corner.
struct SWord {
    QString text;
    qint32 x1 = 0;
    qint32 y1 = 0;
    qint32 x2 = 0;
    qint32 y2 = 0;
    /// The engine's certainty of the least sure word in it, 0 to 100; -1
    /// where the engine gave none (a word made by the program, a fixture).
    qint32 confidence = -1;

    bool operator==(const SWord &) const = default;
};

/// The word list of one recognition, in the program's reading order.
using SWords = QList<SWord>;
