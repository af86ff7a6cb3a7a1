#pragma once

#include "ocr/plugins/tesseract/PixelRect.h"

#include <vector>

struct Pix;

/// One line of a machine-readable zone as the page's image shows it.
struct ZoneLineBox {
    PixelRect box;
    /// The height of its capitals, in page pixels.
    double capHeight = 0;
};

/// Lines that may form one zone, top to bottom, and the line lengths to
/// try on them (30 for three lines; 44 or 36 for two).
struct ZoneCandidate {
    std::vector<ZoneLineBox> lines;
    std::vector<int> lengths;
};

/// Finds where a page may hold a machine-readable zone, from the image
/// alone: two or three long lines of characters of one height, evenly
/// spaced and of one length, as dark strokes show them on a reduced image
/// (the light evened out, so a coloured desk or uneven light does not
/// matter). `grey` is the page, level to within a degree or two. The likelier
/// candidates come first; a line that runs into the image's edge is no
/// candidate, since a cut-off zone cannot be read whole.
std::vector<ZoneCandidate> FindZoneCandidates(Pix *grey);

/// The reductions FindZoneCandidates looks at (the page's long side in
/// pixels), the quickest and likeliest first.
inline constexpr double kZoneFinderReductions[] = {640.0, 1000.0, 400.0, 1600.0};

/// The candidates of one reduction alone, likelier first: a reader can stop
/// at the first reduction that shows a zone it reads surely.
std::vector<ZoneCandidate> FindZoneCandidatesAt(Pix *grey, double longSide);

/// True when `a` and `b` are the same lines, as two reductions find them.
bool SameZoneCandidate(const ZoneCandidate &a, const ZoneCandidate &b);

/// Whether the page shows zone-like lines at all, judged quickly on a small
/// copy: to find out at which tilt a page that was not levelled (a desk's
/// grain can mislead the levelling) holds its zone.
bool ShowsZoneLines(Pix *grey);
