#include "ZoneGlyphs.h"

#include <leptonica/allheaders.h>

#include <algorithm>
#include <cmath>

namespace {

// Zone characters are at least this many pixels high at any usable resolution.
constexpr int kLeastCharacterHeight = 8;
// Shapes lower than this share of the line's character height are specks.
constexpr double kSpeckShare = 0.4;
// The zone sizes of ICAO 9303: TD1, TD2 (and visa B), TD3 (and visa A).
constexpr int kZoneLengths[] = {30, 36, 44};
// A line must hold at least this many shapes to be taken for a zone line.
constexpr int kLeastShapes = 20;

struct Profile {
    double left = 0;   // mean leftmost ink, as a share of the width
    double right = 0;  // mean rightmost ink, as a share of the width
    int rows = 0;
};

bool inkAt(Pix *binary, int x, int y)
{
    l_uint32 value = 0;
    return pixGetPixel(binary, x, y, &value) == 0 && value != 0;
}

// Mean leftmost and rightmost ink of the rows between the shares `from` and
// `to` of the glyph's height.
Profile rowProfile(Pix *binary, const Glyph &g, double from, double to)
{
    Profile profile;
    const double span = std::max(1, g.width() - 1);
    for (int y = g.top; y <= g.bottom; ++y) {
        const double share = (y - g.top) / std::max(1.0, g.height() - 1.0);
        if (share < from || share > to)
            continue;
        int first = -1, last = -1;
        for (int x = g.left; x <= g.right; ++x)
            if (inkAt(binary, x, y)) {
                if (first < 0)
                    first = x;
                last = x;
            }
        if (first < 0)
            continue;
        profile.left += (first - g.left) / span;
        profile.right += (last - g.left) / span;
        ++profile.rows;
    }
    if (profile.rows > 0) {
        profile.left /= profile.rows;
        profile.right /= profile.rows;
    }
    return profile;
}

} // namespace

void Glyph::unite(const Glyph &other)
{
    left = std::min(left, other.left);
    top = std::min(top, other.top);
    right = std::max(right, other.right);
    bottom = std::max(bottom, other.bottom);
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

std::vector<Glyph> FindGlyphs(Pix *binary)
{
    std::vector<Glyph> glyphs;
    BOXA *boxes = pixConnCompBB(binary, 8);
    if (!boxes)
        return glyphs;
    for (int i = 0; i < boxaGetCount(boxes); ++i) {
        l_int32 x = 0, y = 0, w = 0, h = 0;
        if (boxaGetBoxGeometry(boxes, i, &x, &y, &w, &h) == 0 && h >= kLeastCharacterHeight)
            glyphs.push_back(Glyph{x, y, x + w - 1, y + h - 1});
    }
    boxaDestroy(&boxes);
    return glyphs;
}

std::vector<std::vector<Glyph>> SplitIntoLines(std::vector<Glyph> glyphs)
{
    std::vector<double> heights;
    for (const Glyph &g : glyphs)
        heights.push_back(g.height());
    const double height = Median(heights);
    std::erase_if(glyphs, [&](const Glyph &g) { return g.height() < kSpeckShare * height; });
    std::sort(glyphs.begin(), glyphs.end(),
              [](const Glyph &a, const Glyph &b) { return a.centreY() < b.centreY(); });
    std::vector<std::vector<Glyph>> lines;
    double lineCentre = 0;
    for (const Glyph &g : glyphs) {
        if (lines.empty() || g.centreY() - lineCentre > 0.6 * height) {
            lines.emplace_back();
            lineCentre = g.centreY();
        }
        lines.back().push_back(g);
    }
    for (auto &line : lines)
        std::sort(line.begin(), line.end(),
                  [](const Glyph &a, const Glyph &b) { return a.centreX() < b.centreX(); });
    return lines;
}

std::optional<ZoneGrid> FitZoneGrid(const std::vector<Glyph> &line)
{
    if (static_cast<int>(line.size()) < kLeastShapes)
        return std::nullopt;
    std::vector<double> steps;
    for (std::size_t i = 1; i < line.size(); ++i)
        steps.push_back(line[i].centreX() - line[i - 1].centreX());
    const double step = Median(steps);
    if (step <= 0)
        return std::nullopt;
    const double first = line.front().centreX();
    const double span = line.back().centreX() - first;
    // The shapes counted in steps; a faint last character may be missing.
    const double counted = span / step + 1;
    for (const int length : kZoneLengths) {
        if (std::abs(counted - length) > 1.5)
            continue;
        const int lastPlace = static_cast<int>(std::lround(span / step));
        const double pitch = span / std::max(1, std::min(lastPlace, length - 1));
        if (std::abs(pitch - step) > 0.15 * step)
            continue;
        return ZoneGrid{first, pitch, length};
    }
    return std::nullopt;
}

std::vector<std::optional<Glyph>> PlaceOnGrid(const std::vector<Glyph> &line, const ZoneGrid &grid)
{
    std::vector<std::optional<Glyph>> places(grid.length);
    for (const Glyph &g : line) {
        const long place = std::lround((g.centreX() - grid.first) / grid.pitch);
        if (place < 0 || place >= grid.length)
            continue;
        auto &slot = places[place];
        if (slot)
            slot->unite(g);
        else
            slot = g;
    }
    return places;
}

bool LooksLikeFiller(Pix *binary, const Glyph &glyph, int lineHeight)
{
    if (glyph.height() < 0.55 * lineHeight || glyph.width() > 1.2 * glyph.height())
        return false;
    const Profile top = rowProfile(binary, glyph, 0.0, 0.2);
    const Profile middle = rowProfile(binary, glyph, 0.4, 0.6);
    const Profile bottom = rowProfile(binary, glyph, 0.8, 1.0);
    if (top.rows == 0 || middle.rows == 0 || bottom.rows == 0)
        return false;
    return top.left > 0.45 && bottom.left > 0.45 && middle.left < 0.2 && middle.right < 0.6;
}
