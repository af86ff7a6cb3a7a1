#pragma once

#include <QList>
#include <QString>

/// The labels of the new Turkish card's front, Turkish then English, as
/// the card prints them ("Soyadı / Surname").
namespace ChipFrontLabels {

struct Field {
    QString box;     ///< the form box its value goes to; empty for the signature
    QString turkish; ///< "SOYADI"
    QString english; ///< "SURNAME"
    /// The Turkish word is this card's own: the old card prints "Soyadı"
    /// too, but no "Cinsiyeti".
    bool ownTurkish;
    /// In the column of values under the photo's right edge, top to bottom.
    bool inColumn;
};

/// In the card's reading order.
const QList<Field> &fields();

} // namespace ChipFrontLabels
