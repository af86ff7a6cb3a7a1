#pragma once

#include "recognize/MrzParser.h"
#include "recognize/ZoneFormat.h"

#include <QString>
#include <QStringList>

/// What a machine-readable zone says it is: its format, its document code
/// and the issuing state written in its first line. The zone's layout (as
/// the field tables found it) gives the format; the state chooses the kind.
struct ZoneKind {
    /// Kinds in the order they came: positions once sent to other programs
    /// keep their meaning, so new kinds go after the last one.
    enum class Kind { Passport, German, Belgian, TurkishCard, OtherCard, Visa };

    Kind kind = Kind::Passport;
    ZoneFormat format = ZoneFormat::TD3;
    QString state; ///< issuing state without fillers ("D", "BEL", "TUR", ...)

    /// The kind of the zone whose layout is `layout` and whose lines (as
    /// recognised) are `lines`.
    static ZoneKind classify(MrzKind layout, const QStringList &lines);
    /// The document-type box text of `kind`.
    static QString typeText(Kind kind);

    bool isVisa() const { return kind == Kind::Visa; }
    /// True when one of the three original parsers reads this zone; the
    /// others are read by the zone's standard positions.
    bool hasOwnParser() const;
    /// The original parser that reads it (only when hasOwnParser()).
    MrzKind ownParser() const;
};
