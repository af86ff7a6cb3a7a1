#pragma once

// The shapes of a machine-readable zone and the fixed-pitch grid they stand
// on, found in a binarised image of the zone (ink = 1).

#include <optional>
#include <vector>

struct Pix;

/// The rectangle of one shape (or of the shapes of one character), edges included.
struct Glyph {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
    double centreX() const { return (left + right) / 2.0; }
    double centreY() const { return (top + bottom) / 2.0; }
    void unite(const Glyph &other);
};

/// The shapes of a binary image that are tall enough to be characters
/// (specks of grain and dust are not).
std::vector<Glyph> FindGlyphs(Pix *binary);

/// The shapes grouped into text lines: top to bottom, each left to right.
std::vector<std::vector<Glyph>> SplitIntoLines(std::vector<Glyph> glyphs);

/// Where the characters of a zone line stand: centres at first + k × pitch
/// for k = 0 … length − 1.
struct ZoneGrid {
    double first = 0;
    double pitch = 0;
    int length = 0;
};

/// Fits the grid of a zone line of 30, 36 or 44 characters to a line of
/// shapes; nothing when the line does not look like a zone line.
std::optional<ZoneGrid> FitZoneGrid(const std::vector<Glyph> &line);

/// The shapes of the line per grid position, parts of one character united;
/// an empty entry where a position shows no shape.
std::vector<std::optional<Glyph>> PlaceOnGrid(const std::vector<Glyph> &line,
                                              const ZoneGrid &grid);

/// True when the shape is the filler "<": a chevron whose point is at the
/// left middle and whose arms reach the right at the top and the bottom,
/// with nothing between the arms. Capitals and digits that Tesseract mistakes
/// for it ("K", "C", "X", "4") all have ink where the chevron has none.
bool LooksLikeFiller(Pix *binary, const Glyph &glyph, int lineHeight);

/// The median of some values (0 for none).
double Median(std::vector<double> values);
