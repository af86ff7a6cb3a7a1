#include "ocr/plugins/tesseract/ZoneGlyphModel.h"

#include "ocr/plugins/tesseract/ZoneLineImage.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace {

// The rows compared: the capitals with a little room above and below.
constexpr int kFirstRow = NormalisedLine::kCapTop - 4;
constexpr int kLastRow = NormalisedLine::kBaseline + 3;
constexpr int kRows = kLastRow - kFirstRow + 1;

// Neighbouring grid positions stand this many pitches apart at least and
// at most; a step off the pitch costs kStepPenalty times its square (in
// pitches) against the characters' fit.
constexpr double kLeastStep = 0.8;
constexpr double kMostStep = 1.2;
constexpr double kStepPenalty = 2.0;
// The first position stands no further (in pitches) past where the line's
// ink begins, or could begin for its length.
constexpr double kEndReach = 0.3;
// A line whose characters fit their drawn templates this well on average is
// sharp (a scan, a good capture at 150 dpi and more); soft captures at
// 100-125 dpi fit them at 0.70-0.84, and only they are fitted to the
// captured templates too.
constexpr double kSharpLine = 0.85;
// Characters whose drawn fit falls this far below the best are not fitted
// to the captured templates (a soft capture lifts a look-alike's fit by a
// tenth or so, never from far behind).
constexpr float kReachOfCapturedFit = 0.2f;

} // namespace

bool ZoneGlyphModel::load(const std::string &path)
{
    m_templates.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        m_error = "The zone model " + path +
                  " is missing; the machine-readable zone cannot be "
                  "read. Reinstall Vesikon or build it again.";
        return false;
    }
    std::string magic, alphabet;
    int classes = 0, weights = 0, width = 0, height = 0, cap = 0, baseline = 0, drawn = 0;
    std::getline(in, magic);
    in >> classes >> weights >> width >> height >> cap >> baseline >> drawn >> alphabet;
    in.get();
    if (magic != "VESIKON-ZONE-GLYPHS 2" || alphabet != kZoneAlphabet ||
        height != NormalisedLine::kHeight || baseline != NormalisedLine::kBaseline ||
        cap != NormalisedLine::kCapHeight || width < 8 || width > 64 || weights < 1 ||
        weights > 16 || drawn < 1 || drawn > weights ||
        classes != static_cast<int>(kZoneAlphabet.size())) {
        m_error = "The zone model " + path + " is not one this version reads.";
        return false;
    }
    std::vector<unsigned char> raw(static_cast<std::size_t>(width) * height);
    double inkColumns = 0;
    m_templates.assign(classes, std::vector<Template>(weights));
    for (int c = 0; c < classes; ++c)
        for (int w = 0; w < weights; ++w) {
            if (!in.read(reinterpret_cast<char *>(raw.data()), raw.size())) {
                m_templates.clear();
                m_error = "The zone model " + path + " is cut short.";
                return false;
            }
            std::vector<float> &t = m_templates[c][w].pixels;
            for (int y = kFirstRow; y <= kLastRow; ++y)
                for (int x = 0; x < width; ++x)
                    t.push_back(raw[y * width + x] / 255.0f);
            float mean = 0;
            for (float v : t)
                mean += v;
            mean /= t.size();
            float norm = 0;
            for (float &v : t) {
                v -= mean;
                norm += v * v;
            }
            norm = std::sqrt(std::max(norm, 1e-6f));
            for (float &v : t)
                v /= norm;
            if (w == drawn / 2) {
                int first = width, last = -1;
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < width; ++x)
                        if (raw[y * width + x] < 128) {
                            first = std::min(first, x);
                            last = std::max(last, x);
                        }
                inkColumns += last >= first ? last - first + 1 : 0;
            }
        }
    m_width = width;
    m_weights = weights;
    m_drawn = drawn;
    m_plain = drawn / 2;
    m_inkWidth = inkColumns / classes;
    return true;
}

ZoneGlyphModel::Fits ZoneGlyphModel::fitsAt(const NormalisedLine &line, int centre, int dy,
                                            int first, int last, const Classes *only) const
{
    Fits fits;
    fits.best.fill(-1.0f);
    const int left = centre - m_width / 2;
    // Called thousands of times a line: one buffer per thread, kept.
    thread_local std::vector<float> window;
    window.clear();
    float sum = 0, squares = 0;
    for (int y = kFirstRow; y <= kLastRow; ++y)
        for (int x = 0; x < m_width; ++x) {
            const float v = line.at(left + x, y + dy);
            window.push_back(v);
            sum += v;
            squares += v * v;
        }
    const float n = static_cast<float>(window.size());
    const float spread = squares - sum * sum / n;
    if (spread < 1e-3f)
        return fits; // no ink at all
    const float scale = 1.0f / std::sqrt(spread);
    for (std::size_t c = 0; c < m_templates.size(); ++c)
        for (int w = first; w <= last && (!only || (*only)[c]); ++w) {
            const float *t = m_templates[c][w].pixels.data();
            const float *win = window.data();
            const int n = static_cast<int>(window.size());
            float dot = 0;
#pragma omp simd reduction(+ : dot)
            for (int i = 0; i < n; ++i)
                dot += t[i] * win[i];
            fits.best[c] = std::max(fits.best[c], dot * scale);
        }
    fits.bestClass =
        static_cast<int>(std::max_element(fits.best.begin(), fits.best.end()) - fits.best.begin());
    return fits;
}

// The centre column of every grid position: the positions, one pitch
// apart give or take a fifth, between the line's first and last character,
// where the characters fit best on the whole (dynamic programming over the
// columns). The pitch is fixed on paper, but a line seen a little from the
// side, or printed by a writer whose fillers stand a little wider than its
// letters, drifts from an even grid by more than a character's width.
std::vector<double> ZoneGlyphModel::placeGrid(const NormalisedLine &line, int length) const
{
    const double pitch = m_width;
    const double first = line.inkLeft + m_inkWidth / 2.0;
    const double last = line.inkRight - m_inkWidth / 2.0;
    const int from = std::max(0, static_cast<int>(first - 0.4 * pitch));
    const int to = std::min(line.width - 1, static_cast<int>(last + 0.4 * pitch));
    if (to - from < length)
        return std::vector<double>(length, first);
    // The fit between two measured columns is near the better of them:
    // every second column is measured.
    std::vector<float> fit(to - from + 1, -1.0f);
    for (int x = from; x <= to; x += 2) {
        const Fits f = fitsAt(line, x, 0, m_plain, m_plain);
        fit[x - from] = f.best[f.bestClass];
    }
    for (int x = from + 1; x < to; x += 2)
        fit[x - from] = std::max(fit[x - from - 1], fit[x - from + 1]);
    const int nearest = static_cast<int>(std::floor(kLeastStep * pitch));
    const int furthest = static_cast<int>(std::ceil(kMostStep * pitch));
    const float none = -1e9f;
    // total[k][x]: the best sum of fits for positions 0..k with k at x.
    std::vector<std::vector<float>> total(length, std::vector<float>(fit.size(), none));
    std::vector<std::vector<int>> previous(length, std::vector<int>(fit.size(), -1));
    // The line starts where it fits best: ink just before or after it (a
    // mark, a frame, a cut-off character) is left out by the fit.
    const double latestStart = std::max(first, last - (length - 1) * kLeastStep * pitch);
    for (int x = 0; x < static_cast<int>(fit.size()); ++x)
        if (from + x <= latestStart + kEndReach * pitch)
            total[0][x] = fit[x];
    for (int k = 1; k < length; ++k)
        for (int x = 0; x < static_cast<int>(fit.size()); ++x) {
            for (int step = nearest; step <= furthest && step <= x; ++step) {
                const float before = total[k - 1][x - step];
                if (before == none)
                    continue;
                const double off = (step - pitch) / pitch;
                const float sum = before + fit[x] - static_cast<float>(kStepPenalty * off * off);
                if (sum > total[k][x]) {
                    total[k][x] = sum;
                    previous[k][x] = x - step;
                }
            }
        }
    int end = -1;
    for (int x = 0; x < static_cast<int>(fit.size()); ++x)
        if (total[length - 1][x] != none &&
            (end < 0 || total[length - 1][x] > total[length - 1][end]))
            end = x;
    std::vector<double> centres(length);
    if (end < 0) {
        for (int k = 0; k < length; ++k)
            centres[k] = first + k * (last - first) / (length - 1);
        return centres;
    }
    for (int k = length - 1, x = end; k >= 0; --k) {
        centres[k] = from + x;
        x = previous[k][x];
    }
    return centres;
}

double ZoneGlyphModel::pitchOf(const NormalisedLine &line, int length) const
{
    return (line.inkRight - line.inkLeft - m_inkWidth) / (length - 1);
}

// The best fit of every character over templates [first, last], at each
// grid position give or take a column and a row, into `into` of the cells.
void ZoneGlyphModel::fitCells(const NormalisedLine &line, const std::vector<double> &grid,
                              int first, int last, std::vector<ZoneCellScores> &cells,
                              std::array<float, 37> ZoneCellScores::*into) const
{
    for (std::size_t k = 0; k < cells.size(); ++k) {
        std::array<float, 37> &scores = cells[k].*into;
        if (first == 0)
            scores.fill(-1.0f);
        // The captured templates decide between the characters that fit
        // the cell nearly as well as the best; the others are out of reach.
        Classes near;
        near.fill(true);
        if (first > 0) {
            const float best = *std::max_element(scores.begin(), scores.end());
            for (std::size_t c = 0; c < near.size(); ++c)
                near[c] = scores[c] >= best - kReachOfCapturedFit;
            // One character alone in reach stays the choice whatever else.
            if (std::count(near.begin(), near.end(), true) < 2)
                continue;
        }
        const int centre = static_cast<int>(std::lround(grid[k]));
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const Fits f = fitsAt(line, centre + dx, dy, first, last, &near);
                for (std::size_t c = 0; c < f.best.size(); ++c)
                    scores[c] = std::max(scores[c], f.best[c]);
            }
    }
}

std::vector<ZoneCellScores> ZoneGlyphModel::read(const NormalisedLine &cut, int length,
                                                 double pitch, std::vector<double> *centres,
                                                 bool captured) const
{
    std::vector<ZoneCellScores> cells(length);
    if (!isLoaded() || length < 2)
        return cells;
    // The pitch says how wide the characters are more surely than the
    // capitals' height says (a light print looks smaller): the line is
    // stretched to the model's pitch first.
    if (pitch <= 0)
        pitch = pitchOf(cut, length);
    const double factor = pitch > 0 ? m_width / pitch : 1.0;
    const NormalisedLine line = std::abs(factor - 1) > 0.02 ? cut.stretched(factor) : cut;
    const std::vector<double> grid = placeGrid(line, length);
    // The drawn templates first: a sharp line is read on them alone, as a
    // sharp print always was, and costs no more than it did.
    fitCells(line, grid, 0, m_drawn - 1, cells, &ZoneCellScores::drawn);
    double sharpness = 0;
    for (ZoneCellScores &cell : cells) {
        cell.drawnMeasured = true;
        cell.score = cell.drawn;
        sharpness += *std::max_element(cell.drawn.begin(), cell.drawn.end()) / length;
    }
    if (captured && sharpness < kSharpLine && m_weights > m_drawn)
        fitCells(line, grid, m_drawn, m_weights - 1, cells, &ZoneCellScores::score);
    if (centres) {
        *centres = grid;
        for (double &c : *centres)
            c /= line.m_stretch / cut.m_stretch;
    }
    return cells;
}
