#include "ocr/plugins/tesseract/ZoneFinder.h"

#include "ocr/plugins/tesseract/OtsuThreshold.h"

#include <leptonica/allheaders.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

struct Bar {
    PixelRect box;     // page pixels
    double height = 0; // of its characters
    double centre = 0;
    double centreY() const { return centre; }
    double width() const { return box.right - box.left + 1; }
};

int otsuOf(Pix *grey)
{
    NUMA *counts = pixGetGrayHistogram(grey, 1);
    if (!counts)
        return 128;
    std::vector<double> histogram(numaGetCount(counts));
    for (std::size_t i = 0; i < histogram.size(); ++i) {
        l_float32 v = 0;
        numaGetFValue(counts, static_cast<int>(i), &v);
        histogram[i] = v;
    }
    numaDestroy(&counts);
    return OtsuThreshold(histogram);
}

// A rectangle of the reduced page.
struct Glyphs {
    int left, top, right, bottom;
    double ink; // pixels
};

// Pieces of one row joined where the gap between them is no wider than
// their height: a line of characters broken where a faint character or a
// wide gap split it.
std::vector<Glyphs> joinAlongRows(std::vector<Glyphs> pieces)
{
    bool joined = true;
    while (joined) {
        joined = false;
        std::sort(pieces.begin(), pieces.end(),
                  [](const Glyphs &a, const Glyphs &b) { return a.left < b.left; });
        std::vector<bool> taken(pieces.size(), false);
        std::vector<Glyphs> result;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (taken[i])
                continue;
            Glyphs a = pieces[i];
            for (std::size_t j = i + 1; j < pieces.size(); ++j) {
                if (taken[j])
                    continue;
                const Glyphs &b = pieces[j];
                const int ha = a.bottom - a.top + 1, hb = b.bottom - b.top + 1;
                if (b.left - a.right > std::max(ha, hb) * 1.2)
                    break; // sorted by left: the rest lie further off
                const int overlap = std::min(a.bottom, b.bottom) - std::max(a.top, b.top) + 1;
                if (overlap >= 0.6 * std::min(ha, hb) &&
                    std::abs(ha - hb) <= 0.5 * std::max(ha, hb)) {
                    a = Glyphs{std::min(a.left, b.left), std::min(a.top, b.top),
                               std::max(a.right, b.right), std::max(a.bottom, b.bottom),
                               a.ink + b.ink};
                    taken[j] = true;
                    joined = true;
                }
            }
            result.push_back(a);
        }
        pieces = std::move(result);
    }
    return pieces;
}

// The long bars that lines of characters make once the gaps between the
// characters are closed, at one reduction of the page.
std::vector<Bar> barsAt(Pix *grey, double longSide, bool sharpened)
{
    std::vector<Bar> bars;
    const int w = pixGetWidth(grey), h = pixGetHeight(grey);
    const double scale = std::min(4.0, longSide / std::max(w, h));
    Pix *small = sharpened ? pixScale(grey, static_cast<float>(scale), static_cast<float>(scale))
                           : pixScaleGeneral(grey, static_cast<float>(scale),
                                             static_cast<float>(scale), 0.0f, 0);
    if (!small)
        return bars;
    // Dark strokes narrower than the kernel, whatever lies under them.
    Pix *strokes = pixTophat(small, 15, 15, L_TOPHAT_BLACK);
    pixDestroy(&small);
    if (!strokes)
        return bars;
    const int threshold = std::max(12, otsuOf(strokes));
    pixInvert(strokes, strokes);
    Pix *ink = pixThresholdToBinary(strokes, 256 - threshold);
    pixDestroy(&strokes);
    if (!ink)
        return bars;
    Pix *closed = pixCloseBrick(nullptr, ink, 11, 1);
    pixDestroy(&ink);
    // Thin rules (a table's lines, a card's edge) are no line of characters.
    Pix *bands = closed ? pixOpenBrick(nullptr, closed, 1, 3) : nullptr;
    pixDestroy(&closed);
    if (!bands)
        return bars;
    const int sw = pixGetWidth(bands), sh = pixGetHeight(bands);
    PIXA *shapes = nullptr;
    BOXA *boxes = pixConnComp(bands, &shapes, 8);
    pixDestroy(&bands);
    std::vector<Glyphs> pieces;
    const int count = boxes ? boxaGetCount(boxes) : 0;
    for (int i = 0; i < count; ++i) {
        l_int32 x = 0, y = 0, bw = 0, bh = 0, ink = 0;
        boxaGetBoxGeometry(boxes, i, &x, &y, &bw, &bh);
        // Narrow pieces too: an "I", a "1" or a filler standing alone.
        if (bh < 4 || bh > 80)
            continue;
        Pix *shape = pixaGetPix(shapes, i, L_CLONE);
        pixCountPixels(shape, &ink, nullptr);
        pixDestroy(&shape);
        pieces.push_back({x, y, x + bw - 1, y + bh - 1, static_cast<double>(ink)});
    }
    boxaDestroy(&boxes);
    pixaDestroy(&shapes);
    for (const Glyphs &r : joinAlongRows(pieces)) {
        const int bw = r.right - r.left + 1;
        // A line a little aslant, or seen from the side, makes a taller box
        // than its characters: its thickness is its ink over its length.
        const double bh = r.ink / bw;
        if (bh < 3 || bw < 12 * bh || bw > 90 * bh)
            continue;
        if (r.left <= 1 || r.right >= sw - 2 || r.top <= 0 || r.bottom >= sh - 1)
            continue; // runs into the edge: cut off
        Bar bar;
        bar.box = PixelRect{static_cast<int>(r.left / scale), static_cast<int>(r.top / scale),
                            static_cast<int>(r.right / scale), static_cast<int>(r.bottom / scale)};
        bar.height = bh / scale;
        bar.centre = (r.top + r.bottom) / 2.0 / scale;
        bars.push_back(bar);
    }
    return bars;
}

// Whether `next` can be the line below `line` in one zone.
bool follows(const Bar &line, const Bar &next)
{
    const double h = std::max(line.height, next.height);
    const double gap = next.centreY() - line.centreY();
    return std::abs(line.height - next.height) <= 0.4 * h &&
           std::abs(line.width() - next.width()) <= 0.15 * std::max(line.width(), next.width()) &&
           std::abs(line.box.left - next.box.left) <= 2 * h && gap >= 1.1 * h && gap <= 3.2 * h;
}

bool sameCandidate(const ZoneCandidate &a, const ZoneCandidate &b)
{
    if (a.lines.size() != b.lines.size())
        return false;
    for (std::size_t i = 0; i < a.lines.size(); ++i) {
        const PixelRect &x = a.lines[i].box, &y = b.lines[i].box;
        const double h = a.lines[i].capHeight;
        if (std::abs((x.top + x.bottom) / 2.0 - (y.top + y.bottom) / 2.0) > 0.5 * h ||
            std::abs(x.left - y.left) > 2 * h)
            return false;
    }
    return true;
}

ZoneCandidate candidateOf(const std::vector<Bar> &bars)
{
    ZoneCandidate c;
    double ratio = 0;
    for (const Bar &bar : bars) {
        c.lines.push_back({bar.box, bar.height});
        ratio += bar.width() / bar.height / bars.size();
    }
    if (bars.size() == 3)
        c.lengths = {30};
    else // the likelier length first: 44 characters make the longer line
        c.lengths = ratio > 41 ? std::vector<int>{44, 36} : std::vector<int>{36, 44};
    return c;
}

} // namespace

namespace {

std::vector<ZoneCandidate> candidatesAt(Pix *grey, std::initializer_list<double> longSides)
{
    std::vector<ZoneCandidate> threes, twos;
    // A reduction by more than a third is looked at unsharpened: the top-hat
    // finds the strokes, and sharpening a whole page took more time than
    // finding the bars. A small image (a blurred capture) shows its lines
    // now sharpened, now not, and is cheap to look at both ways.
    const double longest = std::max(pixGetWidth(grey), pixGetHeight(grey));
    std::vector<std::pair<double, bool>> looks;
    for (const double longSide : longSides) {
        looks.emplace_back(longSide, false);
        if (longSide / longest >= 0.7)
            looks.emplace_back(longSide, true);
    }
    for (const auto &[longSide, sharpened] : looks) {
        std::vector<Bar> bars = barsAt(grey, longSide, sharpened);
        std::sort(bars.begin(), bars.end(),
                  [](const Bar &a, const Bar &b) { return a.centreY() < b.centreY(); });
        for (std::size_t i = 0; i < bars.size(); ++i)
            for (std::size_t j = i + 1; j < bars.size(); ++j) {
                if (!follows(bars[i], bars[j]))
                    continue;
                twos.push_back(candidateOf({bars[i], bars[j]}));
                for (std::size_t k = j + 1; k < bars.size(); ++k)
                    if (follows(bars[j], bars[k]))
                        threes.push_back(candidateOf({bars[i], bars[j], bars[k]}));
            }
    }
    // Zones stand low on a passport's page and on a card's back: lower first.
    auto lower = [](const ZoneCandidate &a, const ZoneCandidate &b) {
        return a.lines.back().box.bottom > b.lines.back().box.bottom;
    };
    std::stable_sort(threes.begin(), threes.end(), lower);
    std::stable_sort(twos.begin(), twos.end(), lower);
    std::vector<ZoneCandidate> result;
    for (auto *list : {&threes, &twos})
        for (const ZoneCandidate &c : *list)
            if (std::none_of(result.begin(), result.end(),
                             [&c](const ZoneCandidate &r) { return sameCandidate(r, c); }))
                result.push_back(c);
    return result;
}

} // namespace

std::vector<ZoneCandidate> FindZoneCandidates(Pix *grey)
{
    // Several reductions: small print on a large page and large print on a
    // small one both come out as bars at one of them.
    return candidatesAt(grey, {1600.0, 1000.0, 640.0, 400.0});
}

std::vector<ZoneCandidate> FindZoneCandidatesAt(Pix *grey, double longSide)
{
    return candidatesAt(grey, {longSide});
}

bool SameZoneCandidate(const ZoneCandidate &a, const ZoneCandidate &b)
{
    return sameCandidate(a, b);
}

bool ShowsZoneLines(Pix *grey)
{
    return !candidatesAt(grey, {640.0}).empty();
}
