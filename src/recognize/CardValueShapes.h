#pragma once

#include <QString>

/// Look-alike repairs of two short values of the old Turkish card whose
/// shape is known place by place.
namespace CardValueShapes {

/// The series is a capital and two digits: a three-character reading has
/// its look-alikes settled by position ("c12" → "C12", "NO9" → "N09",
/// "col" → "C01"); other lengths come back unchanged.
QString seriesByPosition(const QString &text);

/// The blood group as printed, "0 Rh+", "AB Rh-": the group "0" read as
/// the letter O, a lost blank, "RH" and stray marks after the sign are
/// settled. A reading without a group and an Rh is returned unchanged.
QString bloodGroup(const QString &text);

} // namespace CardValueShapes
