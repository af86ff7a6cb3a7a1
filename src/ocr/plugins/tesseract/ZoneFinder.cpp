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
    bool split = false; // cut out of lines run together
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
    double ink;         // pixels
    bool split = false; // cut out of lines run together (linesWithin)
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
                if (overlap >= 0.5 * std::min(ha, hb) &&
                    std::abs(ha - hb) <= 0.5 * std::max(ha, hb)) {
                    a = Glyphs{std::min(a.left, b.left),
                               std::min(a.top, b.top),
                               std::max(a.right, b.right),
                               std::max(a.bottom, b.bottom),
                               a.ink + b.ink,
                               a.split || b.split};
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

// The rows where the lines of one piece of the reduced page stand fullest,
// from its row profile: on a small, blurred capture the zone's lines, a
// little over half a capital apart, run together once the gaps are closed,
// and only the thinning of the strokes between them tells them apart. Rows
// a line's own light middle makes stand too close to count.
std::vector<int> linePeaks(const std::vector<double> &profile)
{
    constexpr int kNear = 3;         // rows either side a peak outdoes
    constexpr double kLeast = 0.5;   // of the fullest row: a line's, not a tail's
    constexpr double kValley = 0.85; // of the lower peak: the lines are apart
    const int n = static_cast<int>(profile.size());
    std::vector<double> smooth(n);
    for (int y = 0; y < n; ++y)
        smooth[y] =
            (profile[std::max(0, y - 1)] + 2 * profile[y] + profile[std::min(n - 1, y + 1)]) / 4;
    const double fullest = *std::max_element(smooth.begin(), smooth.end());
    std::vector<int> peaks;
    for (int y = 0; y < n; ++y) {
        if (smooth[y] < kLeast * fullest)
            continue;
        bool highest = true;
        for (int k = std::max(0, y - kNear); k <= std::min(n - 1, y + kNear); ++k)
            highest = highest && (smooth[k] < smooth[y] || (smooth[k] == smooth[y] && k >= y));
        if (!highest)
            continue;
        if (!peaks.empty()) {
            const int x = peaks.back();
            const double valley = *std::min_element(smooth.begin() + x, smooth.begin() + y + 1);
            if (valley > kValley * std::min(smooth[x], smooth[y])) {
                if (smooth[y] > smooth[x])
                    peaks.back() = y;
                continue;
            }
        }
        peaks.push_back(y);
    }
    return peaks;
}

// A zone's line is at least this many times as long as its capitals are
// high (30 characters, 2.54 mm apart, capitals of at most 2.9 mm).
constexpr double kLeastSplitRatio = 26;

// The lines that the piece `r` of the reduced page holds, when it holds two
// or three evenly spaced ones run together, each with its own rows and ends.
// The rows are counted along the slope at which they stand out sharpest: a
// line a degree aslant drifts by a good part of its height along the piece.
// `strength` shows the strokes (the top-hat), `bands` the closed lines of
// characters. A zone's capitals are about three fifths of its lines' pitch
// high, which here is all that tells their height.
std::vector<Glyphs> linesWithin(const Glyphs &r, Pix *strength, Pix *bands)
{
    constexpr double kCapOfPitch = 0.6;
    constexpr int kSlopes = 12; // either way, in steps of kSlopeStep
    constexpr double kSlopeStep = 0.005;
    constexpr int kFaintest = 6; // of the top-hat: fainter is paper
    const int height = r.bottom - r.top + 1;
    if (height < 8)
        return {};
    const double xc = (r.left + r.right) / 2.0;
    const int reach = static_cast<int>(std::ceil(kSlopes * kSlopeStep * (r.right - r.left) / 2));
    struct Stroke {
        int y;
        double dx, v;
    };
    std::vector<Stroke> strokes;
    const l_uint32 *data = pixGetData(strength);
    const int wpl = pixGetWpl(strength);
    for (int y = r.top; y <= r.bottom; ++y) {
        const l_uint32 *row = data + y * wpl;
        for (int x = r.left; x <= r.right; ++x)
            if (const int v = GET_DATA_BYTE(row, x); v >= kFaintest)
                strokes.push_back({y - r.top + reach, x - xc, static_cast<double>(v)});
    }
    // The slope at which the rows stand out sharpest: coarsely, then finely.
    double bestScore = -1;
    int best = 0;
    std::vector<double> profile;
    auto tryAt = [&](int k) {
        const double s = k * kSlopeStep;
        std::vector<double> rows(height + 2 * reach, 0);
        for (const Stroke &p : strokes)
            rows[std::clamp<long>(std::lround(p.y - s * p.dx), 0, long(rows.size()) - 1)] += p.v;
        double score = 0;
        for (const double q : rows)
            score += q * q;
        if (score > bestScore) {
            bestScore = score;
            best = k;
            profile = std::move(rows);
        }
    };
    for (int k = -kSlopes; k <= kSlopes; k += 4)
        tryAt(k);
    const int coarse = best;
    for (int k = std::max(-kSlopes, coarse - 3); k <= std::min(kSlopes, coarse + 3); ++k)
        if (k != coarse)
            tryAt(k);
    const double slope = best * kSlopeStep;
    const std::vector<int> peaks = linePeaks(profile);
    if (peaks.size() < 2 || peaks.size() > 3)
        return {};
    const double pitch = double(peaks.back() - peaks.front()) / (peaks.size() - 1);
    if (pitch < 5)
        return {};
    for (std::size_t i = 1; i < peaks.size(); ++i)
        if (std::abs(peaks[i] - peaks[i - 1] - pitch) > 0.25 * pitch)
            return {};
    // Lines run together fill half a pitch or more above the first and below
    // the last: the bars of one line's capitals (top, middle, bottom) stand
    // closer together than the line is high, and fill less.
    const double fullest = *std::max_element(profile.begin(), profile.end());
    const auto inked = [&](double q) { return q > 0.1 * fullest; };
    const long first = std::find_if(profile.begin(), profile.end(), inked) - profile.begin();
    const long last = profile.rend() - std::find_if(profile.rbegin(), profile.rend(), inked) - 1;
    const double filled = (last - first + 1) / pitch;
    if (filled < peaks.size() - 0.5 || filled > peaks.size() + 1.0)
        return {};
    const double cap = kCapOfPitch * pitch;
    std::vector<Glyphs> lines;
    for (const int peak : peaks) {
        // The line's middle row at column x, and its ends where its middle
        // rows hold the closed band.
        auto middle = [&](double x) { return r.top - reach + peak + slope * (x - xc); };
        int left = r.right, right = r.left;
        const l_uint32 *bits = pixGetData(bands);
        const int bitsWpl = pixGetWpl(bands), bandsHeight = pixGetHeight(bands);
        for (int x = r.left; x <= r.right; ++x)
            for (int y = std::max(0, static_cast<int>(middle(x) - cap / 4));
                 y <= middle(x) + cap / 4 && y < bandsHeight; ++y) {
                if (GET_DATA_BIT(bits + y * bitsWpl, x)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    break;
                }
            }
        if (right <= left)
            continue;
        const double top = std::min(middle(left), middle(right)) - cap / 2;
        const double bottom = std::max(middle(left), middle(right)) + cap / 2;
        lines.push_back(Glyphs{left, static_cast<int>(std::lround(top)), right,
                               static_cast<int>(std::lround(bottom)), cap * (right - left + 1),
                               true});
    }
    return lines;
}

// The long bars that lines of characters make once the gaps between the
// characters are closed, at one reduction of the page.
std::vector<Bar> barsAt(Pix *grey, double longSide, bool sharpened, bool splitRuns)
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
    Pix *strength = pixTophat(small, 15, 15, L_TOPHAT_BLACK);
    pixDestroy(&small);
    if (!strength)
        return bars;
    const int threshold = std::max(12, otsuOf(strength));
    Pix *ink = pixThresholdToBinary(strength, threshold);
    pixInvert(ink, ink);
    Pix *closed = ink ? pixCloseBrick(nullptr, ink, 11, 1) : nullptr;
    pixDestroy(&ink);
    // Thin rules (a table's lines, a card's edge) are no line of characters.
    Pix *bands = closed ? pixOpenBrick(nullptr, closed, 1, 3) : nullptr;
    pixDestroy(&closed);
    if (!bands) {
        pixDestroy(&strength);
        return bars;
    }
    const int sw = pixGetWidth(bands), sh = pixGetHeight(bands);
    PIXA *shapes = nullptr;
    BOXA *boxes = pixConnComp(bands, &shapes, 8);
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
    // The lines as their pieces join; then, beside them, the lines that
    // run together, split before their pieces are joined (with the others,
    // as a faint run of fillers may stand apart from the band). The lines
    // that stand apart keep their rows as they were.
    std::vector<Glyphs> rows = joinAlongRows(pieces);
    const std::size_t whole = pieces.size();
    // A piece of a line that stands apart as long as a zone's is not split:
    // its capitals' bars would pass for lines.
    auto withinLine = [&rows](const Glyphs &r) {
        const double x = (r.left + r.right) / 2.0, y = (r.top + r.bottom) / 2.0;
        return std::any_of(rows.begin(), rows.end(), [x, y](const Glyphs &line) {
            const int bw = line.right - line.left + 1;
            const double bh = line.ink / bw;
            return bw >= kLeastSplitRatio * bh && x >= line.left && x <= line.right &&
                   y >= line.top && y <= line.bottom;
        });
    };
    for (std::size_t i = 0; i < whole && splitRuns; ++i) {
        const Glyphs &r = pieces[i];
        if (r.right - r.left < 3 * (r.bottom - r.top) || withinLine(r))
            continue; // a character or two, or a line's own piece
        for (const Glyphs &line : linesWithin(r, strength, bands))
            pieces.push_back(line);
    }
    pixDestroy(&bands);
    pixDestroy(&strength);
    if (pieces.size() > whole)
        for (const Glyphs &r : joinAlongRows(pieces))
            if (r.split)
                rows.push_back(r);
    for (const Glyphs &r : rows) {
        const int bw = r.right - r.left + 1;
        // A line a little aslant, or seen from the side, makes a taller box
        // than its characters: its thickness is its ink over its length.
        const double bh = r.ink / bw;
        if (bh < 3 || bw < 12 * bh || bw > 90 * bh)
            continue;
        // A line cut out of a band is a zone's whole line or nothing: the
        // rows of a single line's strokes (the bars of an "E") split into
        // short, thin lines that only a word of print can match.
        if (r.split && bw < kLeastSplitRatio * bh)
            continue;
        if (r.left <= 1 || r.right >= sw - 2 || r.top <= 0 || r.bottom >= sh - 1)
            continue; // runs into the edge: cut off
        Bar bar;
        bar.box = PixelRect{static_cast<int>(r.left / scale), static_cast<int>(r.top / scale),
                            static_cast<int>(r.right / scale), static_cast<int>(r.bottom / scale)};
        bar.height = bh / scale;
        bar.centre = (r.top + r.bottom) / 2.0 / scale;
        bar.split = r.split;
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
        // A line found whole at one reduction and cut short at another (a
        // faint run of fillers) is not the same: only the whole one reads.
        if (std::abs((x.top + x.bottom) / 2.0 - (y.top + y.bottom) / 2.0) > 0.5 * h ||
            std::abs(x.left - y.left) > 2 * h || std::abs(x.right - y.right) > 2 * h)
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

// The long side, in pixels, of the largest image whose lines may have run
// together: a passport's page at about 120 dpi, a card at about 200 dpi.
constexpr double kLargestSoftCapture = 800;

std::vector<ZoneCandidate> candidatesAt(Pix *grey, std::initializer_list<double> longSides,
                                        bool splitRuns = true)
{
    // Candidates of lines cut out of a band come after the others: the
    // lines that stand apart are the likelier zone.
    std::vector<ZoneCandidate> threes, twos, splitThrees, splitTwos;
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
        // Lines run together are looked for where the reduction keeps the
        // image about as it is, and only on a small image: a soft capture at
        // about 100 dpi shows them so, while on a card scanned at 300 dpi the
        // bands are its lines of print, each split band one more candidate
        // to read on a side that has no zone at all.
        const bool split = splitRuns && longest <= kLargestSoftCapture &&
                           longSide / longest >= 0.7 && longSide <= 1000;
        std::vector<Bar> bars = barsAt(grey, longSide, sharpened, split);
        std::sort(bars.begin(), bars.end(),
                  [](const Bar &a, const Bar &b) { return a.centreY() < b.centreY(); });
        for (std::size_t i = 0; i < bars.size(); ++i)
            for (std::size_t j = i + 1; j < bars.size(); ++j) {
                if (!follows(bars[i], bars[j]))
                    continue;
                const bool split = bars[i].split || bars[j].split;
                (split ? splitTwos : twos).push_back(candidateOf({bars[i], bars[j]}));
                for (std::size_t k = j + 1; k < bars.size(); ++k)
                    if (follows(bars[j], bars[k]))
                        (split || bars[k].split ? splitThrees : threes)
                            .push_back(candidateOf({bars[i], bars[j], bars[k]}));
            }
    }
    // Zones stand low on a passport's page and on a card's back: lower first.
    auto lower = [](const ZoneCandidate &a, const ZoneCandidate &b) {
        return a.lines.back().box.bottom > b.lines.back().box.bottom;
    };
    std::vector<ZoneCandidate> result;
    for (auto *list : {&threes, &twos, &splitThrees, &splitTwos})
        std::stable_sort(list->begin(), list->end(), lower);
    // Bands split into lines are a last resort, read at most so often: the
    // rows of a page's print, split, make many a band of lines.
    constexpr std::size_t kMostSplit = 2;
    splitThrees.resize(std::min(splitThrees.size(), kMostSplit));
    splitTwos.resize(std::min(splitTwos.size(), kMostSplit));
    for (auto *list : {&threes, &twos, &splitThrees, &splitTwos})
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
    // Lines run together are left to the reading: the tilt is probed many
    // times on a page without a zone, and they show at the page's own tilt.
    return !candidatesAt(grey, {640.0}, false).empty();
}
