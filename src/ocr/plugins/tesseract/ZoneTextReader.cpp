#include "ocr/plugins/tesseract/ZoneTextReader.h"

#include "ocr/plugins/tesseract/ZoneChoice.h"
#include "ocr/plugins/tesseract/ZoneFinder.h"
#include "ocr/plugins/tesseract/ZoneLineImage.h"

#include <leptonica/allheaders.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <utility>

namespace {

// Only so many candidates are read; the likeliest come first.
constexpr std::size_t kMostCandidates = 8;
// Tilts (degrees) tried when the page as given shows no zone, in steps, and
// the size of the copy they are tried on.
constexpr double kMostTilt = 12;
constexpr double kTiltStep = 2;
constexpr float kProbeSide = 640;
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
// A zone leaning more than this (half a degree) is read again with the page
// levelled by it: its lines' rectangles then no longer reach into each
// other, and the page's other print lies level for the engine too.
constexpr double kMostLean = 0.0087;
// A reading whose characters fit this poorly on average is no zone.
constexpr float kLeastMeanFit = 70;
// A zone whose characters fit their drawn templates this well on average is
// sharp (a scan, a good capture); soft captures at 100-125 dpi fit them at
// 0.70-0.84.
constexpr float kSharpZone = 0.85f;
// A reading with all check digits holding and fitting this well ends the
// search.
constexpr float kConclusiveFit = 75;
constexpr double kCheckWeight = 10;
// The share of a line's ink its grid must span.
constexpr double kLeastCoverage = 0.9;
constexpr double kChangeWeight = 1;
// A birth year that puts the holder at most this old in the earlier century
// as well leaves the century to the page's printed date.
constexpr int kOldestAge = 115;

struct Attempt {
    ZoneChoice choice;
    std::vector<NormalisedLine> lines;
    std::vector<std::vector<double>> centres;
    bool upsideDown = false;
    int length = 0;
    double meanFit = 0;
    bool spansLine = true;
    // Its characters fit their drawing as a soft capture's do.
    bool soft = false;

    // How good a reading is: mostly how well the characters fit, since a
    // reading the wrong way up or at the wrong length can be made to pass
    // some check digits; then the check digits that hold.
    double merit() const
    {
        const double share =
            choice.checkCount ? double(choice.checksPassed) / choice.checkCount : 0;
        return meanFit + kCheckWeight * share - kChangeWeight * choice.changes;
    }
    bool betterThan(const Attempt &other) const
    {
        if (acceptable() != other.acceptable())
            return acceptable();
        return merit() > other.merit();
    }
    // Check digits alone prove little where nothing fits well: with two
    // changes allowed per field, noise can be made to pass them.
    bool acceptable() const
    {
        return fitsAsZone() && choice.checksPassed * 2 >= choice.checkCount &&
               choice.checksPassed > 0;
    }
    // Its characters fit as a zone's do, whatever its check digits say.
    bool fitsAsZone() const { return spansLine && meanFit >= kLeastMeanFit; }
    // No character in doubt.
    bool sure() const
    {
        return std::all_of(choice.doubts.begin(), choice.doubts.end(), [](const std::string &d) {
            return d.find_first_not_of(' ') == std::string::npos;
        });
    }
    // Good enough to stop looking.
    bool conclusive() const { return acceptable() && choice.valid() && meanFit >= kConclusiveFit; }
};

double meanOf(const std::vector<std::vector<float>> &confidence)
{
    double sum = 0;
    std::size_t n = 0;
    for (const auto &line : confidence) {
        sum += std::accumulate(line.begin(), line.end(), 0.0);
        n += line.size();
    }
    return n ? sum / n : 0;
}

// Fits the attempt's lines, as they lie in it, with the model; with the
// captured templates too when `captured`.
void fitAttempt(const ZoneGlyphModel &model, Attempt &a, bool captured)
{
    // The lines of a zone share one pitch. A line's ends may take in a mark
    // beside it, which only lengthens it: the shortest line's pitch holds.
    double pagePitch = 0;
    for (const NormalisedLine &line : a.lines) {
        const double p = model.pitchOf(line, a.length) / line.m_scale;
        pagePitch = pagePitch > 0 ? std::min(pagePitch, p) : p;
    }
    a.centres.clear();
    std::vector<std::vector<ZoneCellScores>> cells;
    for (const NormalisedLine &line : a.lines) {
        a.centres.emplace_back();
        cells.push_back(
            model.read(line, a.length, pagePitch * line.m_scale, &a.centres.back(), captured));
    }
    // A sharp print is read on the drawing alone, as it always was: the
    // captured templates, soft as they are, would let a printer's variant of
    // a character fit a look-alike (a "5" cut narrow fit an "S").
    double sharpness = 0;
    int count = 0;
    for (const std::vector<ZoneCellScores> &line : cells)
        for (const ZoneCellScores &cell : line) {
            sharpness += *std::max_element(cell.drawn.begin(), cell.drawn.end());
            ++count;
        }
    a.soft = count > 0 && sharpness / count < kSharpZone;
    if (!a.soft)
        for (std::vector<ZoneCellScores> &line : cells)
            for (ZoneCellScores &cell : line)
                cell.score = cell.drawn;
    a.choice = ChooseZoneReading(cells);
    a.meanFit = meanOf(a.choice.confidence);
    // A grid of the wrong length can fit the first characters of a longer
    // line well (a visa's 36 first characters hold what its 44 do): the
    // grid must span the line's ink.
    a.spansLine = true;
    for (std::size_t i = 0; i < a.lines.size(); ++i) {
        const NormalisedLine &line = a.lines[i];
        const double ink = line.inkRight - line.inkLeft - model.inkWidth() * line.m_stretch;
        const double grid = a.centres[i].back() - a.centres[i].front();
        if (ink > 0 && grid < kLeastCoverage * ink)
            a.spansLine = false;
    }
}

// The zone's reading at `length` either way up, on the drawn templates:
// which reading is the zone is judged on them, as the captured ones fit
// garbage and a zone upside down rather well too.
Attempt readAs(const ZoneGlyphModel &model, const std::vector<NormalisedLine> &upright, int length,
               bool upsideDown)
{
    Attempt a;
    a.upsideDown = upsideDown;
    a.length = length;
    a.lines = upright;
    if (upsideDown) {
        std::reverse(a.lines.begin(), a.lines.end());
        for (NormalisedLine &line : a.lines)
            line = line.turned();
    }
    fitAttempt(model, a, false);
    return a;
}

ZoneReading resultOf(const Attempt &a)
{
    ZoneReading reading;
    reading.checksPassed = a.choice.checksPassed;
    reading.checkCount = a.choice.checkCount;
    reading.upsideDown = a.upsideDown;
    reading.meanFit = a.meanFit;
    for (const NormalisedLine &line : a.lines)
        reading.lean += line.slopeOnPage() / a.lines.size();
    for (std::size_t i = 0; i < a.lines.size(); ++i) {
        ZoneLine line;
        line.text = a.choice.lines[i];
        line.confidence = a.choice.confidence[i];
        line.doubts = a.choice.doubts[i];
        const std::vector<double> &c = a.centres[i];
        for (std::size_t k = 0; k < c.size(); ++k) {
            const double half =
                0.45 * (c.size() > 1 ? (c.back() - c.front()) / (c.size() - 1) : 10.0);
            line.characters.push_back(a.lines[i].onPage(c[k] - half, c[k] + half));
        }
        line.box = line.characters.front();
        for (const PixelRect &r : line.characters) {
            line.box.left = std::min(line.box.left, r.left);
            line.box.top = std::min(line.box.top, r.top);
            line.box.right = std::max(line.box.right, r.right);
            line.box.bottom = std::max(line.box.bottom, r.bottom);
        }
        reading.lines.push_back(std::move(line));
    }
    return reading;
}

bool showsAt(Pix *small, double tilt)
{
    Pix *probe = pixRotate(small, static_cast<float>(tilt * kRadiansPerDegree), L_ROTATE_SAMPLING,
                           L_BRING_IN_WHITE, 0, 0);
    const bool shows = probe && ShowsZoneLines(probe);
    pixDestroy(&probe);
    return shows;
}

// The middle of the tilts at which zone lines show: tried coarsely first,
// so that a page without a zone costs little, then finer about the hits.
// 0 when none shows.
double probeTilt(Pix *grey)
{
    const float longSide = static_cast<float>(std::max(pixGetWidth(grey), pixGetHeight(grey)));
    Pix *small = pixScale(grey, kProbeSide / longSide, kProbeSide / longSide);
    if (!small)
        return 0;
    std::vector<double> hits;
    for (double tilt = -kMostTilt; tilt <= kMostTilt + 1e-9; tilt += 2 * kTiltStep)
        if (showsAt(small, tilt))
            hits.push_back(tilt);
    double tilt = 0;
    if (!hits.empty()) {
        double low = hits.front(), high = hits.back();
        if (showsAt(small, low - kTiltStep))
            low -= kTiltStep;
        if (showsAt(small, high + kTiltStep))
            high += kTiltStep;
        tilt = (low + high) / 2;
    }
    pixDestroy(&small);
    return tilt;
}

} // namespace

ZoneReading ZoneTextReader::read(Pix *page) const
{
    if (!m_model.isLoaded() || !page)
        return {};
    Pix *grey = pixConvertTo8(page, 0);
    if (!grey)
        return {};
    ZoneReading zone = readLevel(grey);
    if (!zone.found()) {
        // Tilted further than the page's levelling saw (a desk's grain can
        // mislead it): the tilts at which a small copy shows zone lines
        // bracket the zone's own; the middle of them is read in full.
        zone = readTilted(grey, probeTilt(grey));
    }
    if (zone.found() && std::abs(zone.lean) > kMostLean) {
        const double by = zone.tilt - std::atan(zone.lean) / kRadiansPerDegree;
        ZoneReading level = readTilted(grey, by);
        if (level.found() && level.checksPassed >= zone.checksPassed)
            zone = std::move(level);
        else if (zone.tilt != 0)
            zone = {}; // read only at a tilt its own lines undo: no zone to trust
    }
    pixDestroy(&grey);
    return zone;
}

ZoneReading ZoneTextReader::readTilted(Pix *grey, double tilt) const
{
    if (tilt == 0)
        return {};
    Pix *turned = pixRotate(grey, static_cast<float>(tilt * kRadiansPerDegree), L_ROTATE_AREA_MAP,
                            L_BRING_IN_WHITE, 0, 0);
    if (!turned)
        return {};
    ZoneReading zone = readLevel(turned);
    pixDestroy(&turned);
    zone.tilt = tilt;
    return zone;
}

namespace {

// Reads the candidates not read yet (their lengths then emptied), keeping the
// best attempt; stops at a conclusive one.
void readCandidates(const ZoneGlyphModel &model, Pix *grey, std::vector<ZoneCandidate> &candidates,
                    std::optional<Attempt> &best, std::atomic<bool> *likely)
{
    for (ZoneCandidate &candidate : candidates) {
        if (candidate.lengths.empty())
            continue; // read at an earlier reduction
        const ZoneCandidate taken = std::exchange(candidate, {candidate.lines, {}});
        std::vector<NormalisedLine> lines(taken.lines.size());
        bool cut = true;
        for (std::size_t i = 0; i < lines.size() && cut; ++i)
            cut = CutOutLine(grey, taken.lines[i].box, taken.lines[i].capHeight, lines[i]);
        if (!cut)
            continue;
        if (likely)
            *likely = true;
        for (const int length : taken.lengths)
            for (const bool upsideDown : {false, true}) {
                if (best && best->conclusive())
                    break;
                Attempt a = readAs(model, lines, length, upsideDown);
                // A soft reading that may be the zone, and is not sure of
                // every character, has them chosen again with the templates
                // fitted to degraded captures, which tell its look-alikes
                // apart where the drawing cannot.
                if (a.soft && a.fitsAsZone() && !(a.conclusive() && a.sure())) {
                    Attempt refit = a;
                    fitAttempt(model, refit, true);
                    if (refit.acceptable())
                        a = std::move(refit);
                }
                if (!best || a.betterThan(*best))
                    best = std::move(a);
            }
        if (best && best->conclusive())
            return;
    }
}

} // namespace

ZoneReading ZoneTextReader::readLevel(Pix *grey) const
{
    // Reduction by reduction, so that a zone read surely at the first one
    // spares the others (the largest costs most of the finding).
    std::vector<ZoneCandidate> candidates;
    std::optional<Attempt> best;
    for (const double longSide : kZoneFinderReductions) {
        if (best && best->conclusive())
            break;
        for (const ZoneCandidate &found : FindZoneCandidatesAt(grey, longSide)) {
            if (candidates.size() >= kMostCandidates)
                break;
            if (std::none_of(
                    candidates.begin(), candidates.end(),
                    [&found](const ZoneCandidate &c) { return SameZoneCandidate(c, found); }))
                candidates.push_back(found);
        }
        readCandidates(m_model, grey, candidates, best, m_likely);
    }
    if (!best || !best->acceptable())
        return {};

    return resultOf(*best);
}

bool ZoneSpeaksForPage(const ZoneReading &zone, int currentYear)
{
    if (!zone.valid() || zone.meanFit < kConclusiveFit)
        return false;
    for (const ZoneLine &line : zone.lines)
        if (line.doubts.find_first_not_of(' ') != std::string::npos)
            return false;
    const std::string &first = zone.lines.front().text;
    if (first.size() < 5 || first.substr(2, 3) == "TUR")
        return false;
    // The birth date: first in a card's second line, after the number and
    // nationality in the others.
    const std::string &second = zone.lines[1].text;
    const std::size_t at = zone.lines.size() == 3 ? 0 : 13;
    if (second.size() < at + 2)
        return false;
    const int yy = (second[at] - '0') * 10 + (second[at + 1] - '0');
    const bool bothCenturies = yy <= currentYear % 100 && currentYear - (1900 + yy) <= kOldestAge;
    return !bothCenturies;
}

void TurnZoneHalfRound(ZoneReading &reading, int pageWidth, int pageHeight)
{
    auto turn = [pageWidth, pageHeight](PixelRect &r) {
        r = PixelRect{pageWidth - 1 - r.right, pageHeight - 1 - r.bottom, pageWidth - 1 - r.left,
                      pageHeight - 1 - r.top};
    };
    for (ZoneLine &line : reading.lines) {
        turn(line.box);
        for (PixelRect &r : line.characters)
            turn(r);
    }
}
