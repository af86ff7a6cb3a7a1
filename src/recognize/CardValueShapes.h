#pragma once

#include "ocr/SWord.h"

#include <QDate>
#include <QString>

/// Look-alike repairs of short values of the Turkish cards whose shape is
/// known place by place.
namespace CardValueShapes {

/// The series is a capital and two digits: a three-character reading has
/// its look-alikes settled by position ("c12" → "C12", "NO9" → "N09",
/// "col" → "C01"); other lengths come back unchanged.
QString seriesByPosition(const QString &text);

/// The blood group as printed, "0 Rh+", "AB Rh-": the group "0" read as
/// the letter O, a lost blank, "RH" and stray marks after the sign are
/// settled. A reading without a group and an Rh is returned unchanged.
QString bloodGroup(const QString &text);

/// True for a blood group (as bloodGroup gives it) whose sign was lost,
/// "A Rh": the clerk must look at the card.
bool bloodGroupLostItsSign(const QString &text);

/// The names and places of the card are printed in capitals: a letter the
/// page reading took for a small one ("KoÇ") is made a capital again, by
/// Turkish rules (i → İ, ı → I).
QString capitals(const QString &text);

/// The new card's document number is a capital, two digits, a capital and
/// five digits: a nine-character reading has the look-alikes in its digits'
/// places settled ("YOGH85668" → "Y06H85668"). Its letters' places are left
/// as read: a digit there has no one letter it must be ("1" may be I or T).
/// A ten-character reading loses the character whose loss gives that shape
/// with the fewest look-alikes settled ("Y63RS59230" → "Y63R59230"); where
/// two numbers tie so, it stays.
QString documentNumberByPosition(const QString &text);
/// The new card's document number as it must stand: "Y06H85668".
bool documentNumberShape(const QString &text);

/// The new card's sex as printed, "E/M" or "K/F", also with the stroke read
/// as another mark or lost ("EM").
bool sexShape(const QString &text);
/// The sex ("M" or "F") that a reading of "E/M" or "K/F" still tells, its
/// stroke joined to a letter ("KWF", "WF", "KIR", "EM"); empty where it tells
/// neither or both.
QString sexOf(const QString &text);

/// A printed date dd.mm.yyyy as read, its digits' look-alikes settled
/// ("2O.O7.2017"); invalid when it is no date of 1900 to 2099 or the text
/// holds more than a date.
QDate dateOf(const QString &text);

/// The text reads as an identity number: eleven digits once look-alikes
/// are settled, most of them printed as digits.
bool identityNumberShape(const QString &text);

/// The text has the shape of one of the new card's own values: an identity
/// number, a date, a document number or the sex.
bool valueShape(const QString &text);

/// The page reading merges what stands on one line into one phrase: the
/// identity number with the surname beside it ("46786728974 İNCE"), a date
/// with the sex. Each word of a phrase that has a value's shape on its own
/// becomes a piece of its own, and the words between such pieces another;
/// each piece takes the columns its share of the phrase's characters gives
/// it. A phrase that is one value as a whole ("23 05. 2001") stays whole;
/// marks that are no letter or digit at a piece's ends are dropped.
SWords shapesApart(const SWords &words);

} // namespace CardValueShapes
