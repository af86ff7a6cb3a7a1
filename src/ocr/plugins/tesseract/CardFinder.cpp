#include "ocr/plugins/tesseract/CardFinder.h"

#include "ocr/plugins/tesseract/OtsuThreshold.h"

#include <leptonica/allheaders.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The search runs on the page shrunk to this width: a card is a large shape.
constexpr int kSearchWidth = 480;
// The card's shape, turned a little or seen a little from the side.
constexpr double kCardAspect = 85.6 / 54.0;
constexpr double kLeastAspect = 1.45;
constexpr double kMostAspect = 1.8;
// A whole page taken for the card: only a card cut out has its shape.
constexpr double kLeastPageAspect = 1.45;
constexpr double kMostPageAspect = 1.7;
// Share of the page a card covers at least, and of its rectangle it fills
// (the photo, printed dark, eats into it).
constexpr double kLeastShare = 0.04;
constexpr double kLeastFill = 0.6;
// How much a larger rectangle counts in its favour (by the root of its share
// of the page).
constexpr double kSizeWeight = 0.5;
// A card within this share of its size needs no scaling.
constexpr double kScaleTolerance = 0.15;
constexpr double kLeastScale = 0.4;
constexpr double kMostScale = 4.0;
// Desk around the card kept when cutting it out, as a share of its width.
constexpr double kMargin = 0.03;

// Before the page is levelled or turned upright the card may lie across or
// along the page and askew: its rectangle is less card-shaped and less full.
constexpr double kLeastLooseAspect = 1.25;
constexpr double kMostLooseAspect = 1.9;
constexpr double kLeastLooseFill = 0.45;

// Cut out loosely first, with room for the corners the levelling turns in;
// levelled within the sweep the page reading uses, from this angle on.
constexpr double kLooseMargin = 0.1;
constexpr float kLevelSweep = 20;
constexpr double kLeastTurn = 0.3;
// The skew's confidence (Leptonica's measure) taken as sure at any angle,
// and the least taken for a turn of at least kClearTurn degrees.
constexpr double kSureSkew = 3.0;
constexpr double kLeastSkewConfidence = 1.9;
constexpr double kClearTurn = 3.0;
constexpr int kInkThreshold = 130;
// The card's own outline tells how it lies: its turn is looked for within
// this sweep, in steps of this size, and taken from this angle on.
constexpr double kOutlineSweep = 20;
constexpr double kOutlineStep = 0.5;
constexpr double kLeastOutlineTurn = 1.0;
// The lines of print are trusted within this many degrees of the outline.
constexpr double kOutlineTolerance = 2.0;
// Papers printed with dark lines or type, lying under the card, are as
// light as the card between their lines and join it; opened by a square of
// one of these sides (pixels of the shrunk page; a card filling less of the
// picture keeps less of its ground whole) they fall apart, while the card's
// wide light ground stays whole. What the closing joins again of them, thin
// spurs reaching to the page's edge, an opening twice as wide cuts off.
constexpr int kPaperOpenings[] = {7, 13};
// A page whose border is at least this light on average is a scan (the
// scanner's white lid around the card), never a desk: on a scan the blank
// ground of one part of a card must not pass for a card among papers.
constexpr double kScanBorder = 225;
// A card found again after levelling spans at least this share of the
// sides it was found with.
constexpr double kCoveredShare = 0.93;
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

struct Candidate {
    PixelRect box;
    double quality = 0;
    double turn = 0;
};

struct Shape {
    double leastAspect, mostAspect, leastFill;
    bool eitherWay;
};

std::vector<double> histogramOf(Pix *grey)
{
    std::vector<double> values(256, 0.0);
    NUMA *histogram = pixGetGrayHistogram(grey, 1);
    for (int i = 0; histogram && i < 256 && i < numaGetCount(histogram); ++i) {
        float v = 0;
        numaGetFValue(histogram, i, &v);
        values[i] = v;
    }
    numaDestroy(&histogram);
    return values;
}

// The turn (degrees, clockwise) at which the component's outline fits the
// smallest upright rectangle: the card's own edges, which neither the photo
// printed on it nor papers under it can tilt as they tilt the lines of text.
// Within ±45 degrees: a card lying along the page is turned by quarters later.
struct Outline {
    double turn = 0, longSide = 0, shortSide = 0;
};

Outline outlineOf(Pix *part)
{
    std::vector<std::pair<int, int>> edge;
    const int w = pixGetWidth(part), h = pixGetHeight(part);
    for (int y = 0; y < h; ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < w; ++x) {
            l_uint32 v = 0;
            pixGetPixel(part, x, y, &v);
            if (v) {
                last = x;
                if (first < 0)
                    first = x;
            }
        }
        if (first >= 0) {
            edge.emplace_back(first, y);
            edge.emplace_back(last, y);
        }
    }
    Outline best;
    double bestArea = -1;
    for (double turn = -kOutlineSweep; turn <= kOutlineSweep + 1e-9; turn += kOutlineStep) {
        const double c = std::cos(turn * kRadiansPerDegree), s = std::sin(turn * kRadiansPerDegree);
        double minU = 1e9, maxU = -1e9, minV = 1e9, maxV = -1e9;
        for (const auto &[x, y] : edge) {
            const double u = x * c + y * s, v = -x * s + y * c;
            minU = std::min(minU, u);
            maxU = std::max(maxU, u);
            minV = std::min(minV, v);
            maxV = std::max(maxV, v);
        }
        const double across = maxU - minU + 1, down = maxV - minV + 1;
        const double area = across * down;
        if (bestArea < 0 || area < bestArea - 1e-6 ||
            (std::abs(area - bestArea) <= 1e-6 && std::abs(turn) < std::abs(best.turn))) {
            bestArea = area;
            best = {turn, std::max(across, down), std::min(across, down)};
        }
    }
    return best;
}

// The mean grey of the page's outer border, a thirtieth of its size deep.
double borderMean(Pix *grey)
{
    const int w = pixGetWidth(grey), h = pixGetHeight(grey);
    const int depth = std::max(2, std::min(w, h) / 30);
    double sum = 0;
    long count = 0;
    auto add = [&](int x, int y) {
        l_uint32 v = 0;
        pixGetPixel(grey, x, y, &v);
        sum += v;
        ++count;
    };
    for (int y = 0; y < h; ++y) {
        const bool band = y < depth || y >= h - depth;
        for (int x = 0; x < w; ++x) {
            if (band || x < depth || x >= w - depth)
                add(x, y);
            else
                x = w - depth - 1;
        }
    }
    return count > 0 ? sum / count : 0;
}

// The best card-shaped light component at `threshold`: light pixels, the
// print inside closed up, not touching the page's edge.
Candidate bestAt(Pix *small, int threshold, const Shape &shape, int opening)
{
    Candidate best;
    Pix *dark = pixThresholdToBinary(small, threshold);
    Pix *light = dark ? pixInvert(nullptr, dark) : nullptr;
    if (light && opening > 1) {
        Pix *open = pixOpenBrick(nullptr, light, opening, opening);
        pixDestroy(&light);
        light = open;
    }
    Pix *closed = light ? pixCloseSafeBrick(nullptr, light, 9, 9) : nullptr;
    if (closed && opening > 1) {
        const int spur = 2 * opening - 1;
        Pix *open = pixOpenBrick(nullptr, closed, spur, spur);
        pixDestroy(&closed);
        closed = open;
    }
    PIXA *parts = nullptr;
    BOXA *boxes = closed ? pixConnComp(closed, &parts, 8) : nullptr;
    const int w = pixGetWidth(small), h = pixGetHeight(small);
    for (int i = 0; boxes && i < boxaGetCount(boxes); ++i) {
        l_int32 x = 0, y = 0, bw = 0, bh = 0;
        boxaGetBoxGeometry(boxes, i, &x, &y, &bw, &bh);
        const bool atEdge = x <= 0 || y <= 0 || x + bw >= w || y + bh >= h;
        double aspect = bh > 0 ? double(bw) / bh : 0;
        if (shape.eitherWay && aspect > 0 && aspect < 1)
            aspect = 1 / aspect;
        if (atEdge || aspect < shape.leastAspect || aspect > shape.mostAspect ||
            double(bw) * bh < kLeastShare * w * h)
            continue;
        // The photo printed dark inside the card is card all the same.
        Pix *part = pixaGetPix(parts, i, L_CLONE);
        Pix *holes = part ? pixHolesByFilling(part, 4) : nullptr;
        Pix *whole = holes ? pixOr(nullptr, part, holes) : nullptr;
        pixDestroy(&holes);
        l_int32 count = 0;
        if (whole)
            pixCountPixels(whole, &count, nullptr);
        const double fill = double(count) / (double(bw) * bh);
        const Outline outline = fill >= shape.leastFill && whole ? outlineOf(whole) : Outline{};
        pixDestroy(&whole);
        pixDestroy(&part);
        if (fill < shape.leastFill || outline.shortSide <= 0)
            continue;
        // Fuller within its own (turned) rectangle and nearer the card's
        // shape is likelier, and larger: the blank ground of one part of a
        // card is as full and as card-shaped; a card joined to a paper
        // under it is no rectangle.
        const double rectangle = outline.longSide * outline.shortSide;
        const double quality = std::min(1.0, count / rectangle) -
                               std::abs(outline.longSide / outline.shortSide - kCardAspect) +
                               kSizeWeight * std::sqrt(rectangle / (double(w) * h));
        if (quality > best.quality)
            best = {PixelRect{x, y, x + bw - 1, y + bh - 1}, quality, outline.turn};
    }
    boxaDestroy(&boxes);
    pixaDestroy(&parts);
    pixDestroy(&closed);
    pixDestroy(&light);
    pixDestroy(&dark);
    return best;
}

} // namespace

namespace {

// The turn (degrees, as pixRotate takes it) that levels the lines of print
// on `page`; 0 when they show none surely.
double lineSkew(Pix *page)
{
    Pix *grey = pixConvertTo8(page, 0);
    Pix *binary = grey ? pixConvertTo1(grey, kInkThreshold) : nullptr;
    pixDestroy(&grey);
    l_float32 angle = 0, confidence = 0;
    if (binary)
        pixFindSkewSweepAndSearch(binary, &angle, &confidence, 4, 2, kLevelSweep, 1, 0.01f);
    pixDestroy(&binary);
    // Guilloche and a photo weaken the lines' evidence on a card turned
    // far: a clear turn is taken on less of it than a slight one.
    const bool sure = confidence >= kSureSkew ||
                      (confidence >= kLeastSkewConfidence && std::abs(angle) >= kClearTurn);
    return sure && std::abs(angle) >= kLeastTurn ? angle : 0.0;
}

Pix *turnedBy(Pix *page, double degrees, bool darkCorners)
{
    if (degrees == 0)
        return pixCopy(nullptr, page);
    Pix *level = pixRotate(page, float(degrees * kRadiansPerDegree), L_ROTATE_AREA_MAP,
                           darkCorners ? L_BRING_IN_BLACK : L_BRING_IN_WHITE, 0, 0);
    return level ? level : pixCopy(nullptr, page);
}

} // namespace

Pix *CardFinder::levelled(Pix *page, bool darkCorners)
{
    return turnedBy(page, lineSkew(page), darkCorners);
}

PixelRect CardFinder::find(Pix *page, bool loose, double *turn, Papers onPapers)
{
    const Shape shape = loose ? Shape{kLeastLooseAspect, kMostLooseAspect, kLeastLooseFill, true}
                              : Shape{kLeastAspect, kMostAspect, kLeastFill, false};
    if (!page)
        return {};
    const int w = pixGetWidth(page), h = pixGetHeight(page);
    Pix *grey = pixConvertTo8(page, 0);
    const float shrink = std::min(1.0f, float(kSearchWidth) / std::max(w, h));
    Pix *small =
        grey ? (shrink < 1.0f ? pixScaleAreaMap(grey, shrink, shrink) : pixClone(grey)) : nullptr;
    pixDestroy(&grey);
    if (!small)
        return {};
    // The card is lighter than the desk, but a lamp, a shadow or other light
    // things on the desk move the line between them: tried at a few levels
    // from Otsu's up towards white.
    const int otsu = OtsuThreshold(histogramOf(small));
    const bool amongPapers = onPapers != Papers::No && borderMean(small) < kScanBorder;
    Candidate best;
    for (const int opening : {0, kPaperOpenings[0], kPaperOpenings[1]}) {
        if (opening == 0 && onPapers == Papers::Only)
            continue;
        // The openings eat into print near the card's edges (a zone's
        // lines): only a card found no other way is looked for so.
        if (opening > 0 && (!amongPapers || !best.box.isEmpty()))
            break;
        for (const double towardsWhite : {0.0, 0.3, 0.55}) {
            const int threshold = otsu + 1 + int((255 - otsu) * towardsWhite);
            const Candidate c = bestAt(small, threshold, shape, opening);
            if (c.quality > best.quality)
                best = c;
        }
    }
    if (turn)
        *turn = best.turn;
    pixDestroy(&small);
    if (!best.box.isEmpty()) {
        const double up = 1.0 / shrink;
        return PixelRect{int(best.box.left * up), int(best.box.top * up),
                         std::min(w - 1, int((best.box.right + 1) * up)),
                         std::min(h - 1, int((best.box.bottom + 1) * up))};
    }
    const double aspect = h > 0 ? double(w) / h : 0;
    if (!loose && aspect >= kLeastPageAspect && aspect <= kMostPageAspect)
        return PixelRect{0, 0, w - 1, h - 1};
    return {};
}

namespace {

Pix *cut(Pix *page, const PixelRect &card, double margin)
{
    const int w = pixGetWidth(page), h = pixGetHeight(page);
    const int m = int((card.right - card.left + 1) * margin);
    const int left = std::max(0, card.left - m), top = std::max(0, card.top - m);
    const int right = std::min(w - 1, card.right + m);
    const int bottom = std::min(h - 1, card.bottom + m);
    BOX *box = boxCreate(left, top, right - left + 1, bottom - top + 1);
    Pix *part = pixClipRectangle(page, box, nullptr);
    boxDestroy(&box);
    return part;
}

// Whether `level`, found on the levelled cut-out, is as large as the card
// found on the picture: `found` lying at `turn` degrees, whose sides the
// turn widened into its upright rectangle.
bool coversCard(const PixelRect &level, const PixelRect &found, double turn)
{
    if (level.isEmpty())
        return false;
    const double c = std::cos(turn * kRadiansPerDegree),
                 s = std::abs(std::sin(turn * kRadiansPerDegree));
    const double w = found.right - found.left + 1, h = found.bottom - found.top + 1;
    const double twice = c * c - s * s;
    if (twice <= 0.5)
        return false;
    const double across = (w * c - h * s) / twice, down = (h * c - w * s) / twice;
    return level.right - level.left + 1 >= kCoveredShare * across &&
           level.bottom - level.top + 1 >= kCoveredShare * down;
}

} // namespace

Pix *CardFinder::cutOut(Pix *page)
{
    // A page that is the card needs no cutting; a card turned a little is
    // found as it lies, one turned further by the looser search.
    double turn = 0;
    PixelRect card = find(page, false, &turn, Papers::Also);
    if (!card.isEmpty() && card.left == 0 && card.top == 0 && card.right == pixGetWidth(page) - 1 &&
        card.bottom == pixGetHeight(page) - 1)
        return nullptr;
    if (card.isEmpty())
        card = find(page, true, &turn, Papers::Also);
    if (card.isEmpty())
        return nullptr;
    Pix *part = cut(page, card, kLooseMargin);
    // Levelled here with the desk's dark brought in at the corners: the
    // white a plain levelling brings in would join the card and hide its edges.
    // The lines of print level the card finest; where papers or a pattern
    // under it mislead them (they disagree with the card's outline), the
    // outline does.
    if (part) {
        const double lines = lineSkew(part);
        const double outline = std::abs(turn) >= kLeastOutlineTurn ? -turn : 0.0;
        const bool linesAgree = std::abs(lines - outline) <= kOutlineTolerance;
        Pix *upright = turnedBy(part, linesAgree || outline == 0 ? lines : outline, true);
        pixDestroy(&part);
        part = upright;
    }
    PixelRect level = part ? find(part, false) : PixelRect{};
    if (part && level.isEmpty()) {
        // Among papers the card's ground is looked for as on the whole
        // picture, but taken only as large as the card found there: the
        // search eats into print near an edge (a passport's zone).
        const PixelRect amongPapers = find(part, false, nullptr, Papers::Only);
        if (coversCard(amongPapers, card, turn))
            level = amongPapers;
    }
    if (level.isEmpty() || (level.left == 0 && level.top == 0))
        return part;
    Pix *tight = cut(part, level, kMargin);
    pixDestroy(&part);
    return tight;
}

Pix *CardFinder::normalised(Pix *page, int resolution)
{
    const PixelRect card = find(page, false);
    if (card.isEmpty() || resolution <= 0)
        return nullptr;
    const int w = pixGetWidth(page), h = pixGetHeight(page);
    const int width = card.right - card.left + 1;
    const double wanted = kCardWidthInches * resolution;
    const double factor = std::clamp(wanted / width, kLeastScale, kMostScale);
    const bool wholePage =
        card.left == 0 && card.top == 0 && card.right == w - 1 && card.bottom == h - 1;
    const bool scale = std::abs(factor - 1.0) > kScaleTolerance;
    if (wholePage && !scale)
        return nullptr;
    Pix *part = cut(page, card, kMargin);
    if (!part || !scale)
        return part;
    Pix *scaled = pixScale(part, float(factor), float(factor));
    pixDestroy(&part);
    if (scaled)
        pixSetResolution(scaled, resolution, resolution);
    return scaled;
}
