#pragma once

#include "recognize/ZoneFormat.h"
#include "recognize/ZoneVerdict.h"

#include <QList>
#include <QStringList>

/// The checks a machine-readable zone carries in itself: check digits over
/// the number, the dates, the optional data and the whole zone, the shape
/// of dates, sex and nationality, gaps the alignment had to fill ("_") and
/// lines of the wrong length. Works on lines already aligned to their
/// template, at the standard positions of each format.
class ZoneChecks
{
public:
    /// `aligned`: the lines as the parser cut them; `rawLengths`: their
    /// lengths as recognised (blanks removed); `visa`: visas carry no
    /// composite digit and no check over the optional data.
    static ZoneVerdict verify(ZoneFormat format, bool visa, const QStringList &aligned,
                              const QList<qsizetype> &rawLengths);

    /// False when `aligned` cannot be a zone of `format` at all: at least half
    /// of its check digits fail and at least two of the places where the
    /// format puts a date, the nationality or the sex hold none (a date's
    /// place holding letters other than digits' look-alikes, or fillers). Older national cards
    /// print zones of the same size in layouts of their own; a misread zone of the format keeps the
    /// most of its shape even where its digits fail.
    static bool followsFormat(ZoneFormat format, bool visa, const QStringList &aligned);

    /// The 7-3-1 weighted digit of `field` ("<" 0, A 10 ... Z 35); -1 when
    /// the field holds anything else.
    static int checkDigit(const QString &field);
    /// True when `digit` is the check digit of `field`; "<" stands for 0.
    static bool holds(const QString &field, QChar digit);
    /// YYMMDD naming a day that exists (the century does not change that
    /// but for 29 February, which is taken as possible).
    static bool possibleDate(const QString &yymmdd);
    /// A three-character code (fillers included) of a state, an
    /// organisation or a status the zone may name.
    static bool isStateCode(const QString &code);
    /// The boxes filled from line `line` (0 the first) of the format.
    static QStringList boxesOfLine(ZoneFormat format, bool visa, int line);
    /// The boxes filled from position `position` (0 the first) of line
    /// `line`; the names' line gives both name boxes.
    static QStringList boxesAt(ZoneFormat format, bool visa, int line, int position);
    /// The length of each line of `format`.
    static int lineLength(ZoneFormat format);
};
