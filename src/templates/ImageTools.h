#pragma once

#include "core/ImageSet.h"

#include <QRect>
#include <QString>

/// The image tools under the two side images: "Kes" and the quarter turn.
namespace ImageTools {

/// Crops the side's image to `selection` (edges included, limited to the
/// image) and saves it over `path` in the format its extension names. The
/// side keeps the cropped image also when saving fails, which raises
/// EException (no path given, file not writable).
void crop(ImageSet &images, ImageSet::Slot side, const QRect &selection, const QString &path);

/// Turns the side's image a quarter turn, counter-clockwise as every turn
/// of the program; the file stays as it is.
void quarterTurn(ImageSet &images, ImageSet::Slot side);

} // namespace ImageTools
