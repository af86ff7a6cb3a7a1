#include "ZoneBand.h"

#include "PageOrientation.h"
#include "ZoneGlyphs.h"

#include <leptonica/allheaders.h>

#include <tesseract/resultiterator.h>

#include <algorithm>
#include <optional>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

bool looksLikeZoneText(const std::string &word)
{
    const auto fillers = std::count(word.begin(), word.end(), '<');
    if (fillers >= 2)
        return true;
    if (word.size() < 20)
        return false;
    return std::all_of(word.begin(), word.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '<';
    });
}

} // namespace

PixelRect FindZoneBand(tesseract::ResultIterator &it, int pageWidth, int pageHeight)
{
    PixelRect band{pageWidth, pageHeight, -1, -1};
    std::vector<int> heights;
    it.Begin();
    do {
        if (it.Empty(tesseract::RIL_WORD))
            continue;
        std::unique_ptr<char[]> text(it.GetUTF8Text(tesseract::RIL_WORD));
        int left = 0, top = 0, right = 0, bottom = 0;
        if (!text || !looksLikeZoneText(text.get()) ||
            !it.BoundingBox(tesseract::RIL_WORD, &left, &top, &right, &bottom))
            continue;
        band.left = std::min(band.left, left);
        band.top = std::min(band.top, top);
        band.right = std::max(band.right, right);
        band.bottom = std::max(band.bottom, bottom);
        heights.push_back(bottom - top);
    } while (it.Next(tesseract::RIL_WORD));
    if (heights.empty())
        return PixelRect{};
    // Room for the characters a first reading lost at either end and for a
    // slight skew of the lines.
    std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
    const int height = heights[heights.size() / 2];
    band.left = std::max(0, band.left - 2 * height);
    band.right = std::min(pageWidth - 1, band.right + 2 * height);
    band.top = std::max(0, band.top - height);
    band.bottom = std::min(pageHeight - 1, band.bottom + height);
    return band;
}

namespace {

// The rectangle of a line's shapes.
Glyph lineRect(const std::vector<Glyph> &line)
{
    Glyph r = line.front();
    for (const Glyph &g : line)
        r.unite(g);
    return r;
}

} // namespace

PixelRect FindZoneBandByShapes(Pix *page)
{
    Pix *binary = InkOf(page);
    if (!binary)
        return PixelRect{};
    const std::vector<std::vector<Glyph>> lines = SplitIntoLines(FindGlyphs(binary));
    pixDestroy(&binary);
    // Neighbouring lines that fit one zone size, top to bottom.
    std::optional<Glyph> band;
    int length = 0, count = 0;
    double lastCentre = 0, height = 0;
    for (const std::vector<Glyph> &line : lines) {
        const std::optional<ZoneGrid> grid = FitZoneGrid(line);
        if (!grid)
            continue;
        const Glyph r = lineRect(line);
        const bool continues = band && grid->length == length &&
                               r.centreY() - lastCentre < 3.5 * height;
        if (!continues) {
            if (band && count >= 2)
                break;
            band = r;
            length = grid->length;
            count = 0;
        }
        band->unite(r);
        ++count;
        lastCentre = r.centreY();
        height = std::max(1, r.height());
    }
    if (!band || count < 2)
        return PixelRect{};
    const int w = pixGetWidth(page), h = pixGetHeight(page);
    const int margin = static_cast<int>(height);
    return PixelRect{std::max(0, band->left - 2 * margin), std::max(0, band->top - margin),
                     std::min(w - 1, band->right + 2 * margin),
                     std::min(h - 1, band->bottom + margin)};
}
