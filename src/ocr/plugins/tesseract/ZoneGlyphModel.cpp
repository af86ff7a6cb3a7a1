#include "ZoneGlyphModel.h"

#include "ZoneLineImage.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace {

// The rows compared: the capitals with a little room above and below.
constexpr int kFirstRow = NormalisedLine::kCapTop - 4;
constexpr int kLastRow = NormalisedLine::kBaseline + 3;
constexpr int kRows = kLastRow - kFirstRow + 1;

// A fit this good places a grid position with confidence.
constexpr float kPlacingFit = 0.5f;

} // namespace

bool ZoneGlyphModel::load(const std::string &path)
{
    m_templates.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        m_error = "The zone model " + path + " is missing; the machine-readable zone cannot be "
                  "read. Reinstall Vesikon or build it again.";
        return false;
    }
    std::string magic, alphabet;
    int classes = 0, weights = 0, width = 0, height = 0, cap = 0, baseline = 0;
    std::getline(in, magic);
    in >> classes >> weights >> width >> height >> cap >> baseline >> alphabet;
    in.get();
    if (magic != "VESIKON-ZONE-GLYPHS 1" || alphabet != kZoneAlphabet ||
        height != NormalisedLine::kHeight || baseline != NormalisedLine::kBaseline ||
        cap != NormalisedLine::kCapHeight || width < 8 || width > 64 || weights < 1 ||
        weights > 8 || classes != static_cast<int>(kZoneAlphabet.size())) {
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
            if (w == weights / 2) {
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
    m_inkWidth = inkColumns / classes;
    return true;
}

ZoneGlyphModel::Fits ZoneGlyphModel::fitsAt(const NormalisedLine &line, int centre, int dy,
                                            bool allWeights) const
{
    Fits fits;
    fits.best.fill(-1.0f);
    const int left = centre - m_width / 2;
    std::vector<float> window;
    window.reserve(static_cast<std::size_t>(m_width) * kRows);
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
    const int first = allWeights ? 0 : m_weights / 2;
    const int last = allWeights ? m_weights - 1 : m_weights / 2;
    for (std::size_t c = 0; c < m_templates.size(); ++c)
        for (int w = first; w <= last; ++w) {
            const std::vector<float> &t = m_templates[c][w].pixels;
            float dot = 0;
            for (std::size_t i = 0; i < t.size(); ++i)
                dot += t[i] * window[i];
            fits.best[c] = std::max(fits.best[c], dot * scale);
        }
    fits.bestClass = static_cast<int>(std::max_element(fits.best.begin(), fits.best.end()) -
                                      fits.best.begin());
    return fits;
}

// The centre column of every grid position: first spread evenly between the
// line's ends, then each position moved to where a character fits best, and
// a smooth curve through those (a line seen a little from the side has its
// pitch change along it).
std::vector<double> ZoneGlyphModel::placeGrid(const NormalisedLine &line, int length) const
{
    const double first = line.inkLeft + m_inkWidth / 2.0;
    const double last = line.inkRight - m_inkWidth / 2.0;
    const double pitch = (last - first) / (length - 1);
    std::vector<double> ks, found;
    const int reach = std::max(2, static_cast<int>(std::lround(0.25 * pitch)));
    for (int k = 0; k < length; ++k) {
        const int centre = static_cast<int>(std::lround(first + k * pitch));
        float best = kPlacingFit;
        int bestShift = 0;
        bool placed = false;
        for (int dx = -reach; dx <= reach; ++dx) {
            const Fits f = fitsAt(line, centre + dx, 0, false);
            if (f.best[f.bestClass] > best) {
                best = f.best[f.bestClass];
                bestShift = dx;
                placed = true;
            }
        }
        if (placed) {
            ks.push_back(k);
            found.push_back(centre + bestShift);
        }
    }
    std::vector<double> centres(length);
    for (int k = 0; k < length; ++k)
        centres[k] = first + k * pitch;
    if (ks.size() < 6)
        return centres;
    // centre = a + b k + c k², by least squares over the placed positions,
    // once more without those far off the curve.
    auto fit = [](const std::vector<double> &k, const std::vector<double> &x) {
        double s[5] = {0, 0, 0, 0, 0}, t[3] = {0, 0, 0};
        for (std::size_t i = 0; i < k.size(); ++i) {
            double p = 1;
            for (int j = 0; j < 5; ++j) {
                s[j] += p;
                if (j < 3)
                    t[j] += p * x[i];
                p *= k[i];
            }
        }
        // Normal equations of the quadratic, by Cramer's rule.
        const double m[3][3] = {{s[0], s[1], s[2]}, {s[1], s[2], s[3]}, {s[2], s[3], s[4]}};
        auto det = [](const double a[3][3]) {
            return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                   a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                   a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
        };
        const double d = det(m);
        std::array<double, 3> r{0, 0, 0};
        if (std::abs(d) < 1e-9)
            return r;
        for (int col = 0; col < 3; ++col) {
            double a[3][3];
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    a[i][j] = j == col ? t[i] : m[i][j];
            r[col] = det(a) / d;
        }
        return r;
    };
    std::array<double, 3> q = fit(ks, found);
    std::vector<double> k2, f2;
    for (std::size_t i = 0; i < ks.size(); ++i)
        if (std::abs(q[0] + q[1] * ks[i] + q[2] * ks[i] * ks[i] - found[i]) <= 0.12 * pitch) {
            k2.push_back(ks[i]);
            f2.push_back(found[i]);
        }
    if (k2.size() >= 6)
        q = fit(k2, f2);
    for (int k = 0; k < length; ++k)
        centres[k] = q[0] + q[1] * k + q[2] * k * k;
    return centres;
}

std::vector<ZoneCellScores> ZoneGlyphModel::read(const NormalisedLine &cut, int length,
                                                 std::vector<double> *centres) const
{
    std::vector<ZoneCellScores> cells(length);
    if (!isLoaded() || length < 2)
        return cells;
    // The pitch says how wide the characters are more surely than the
    // capitals' height says (a light print looks smaller): the line is
    // stretched to the model's pitch first.
    const double pitch = (cut.inkRight - cut.inkLeft - m_inkWidth) / (length - 1);
    const double factor = pitch > 0 ? m_width / pitch : 1.0;
    const NormalisedLine line = std::abs(factor - 1) > 0.02 ? cut.stretched(factor) : cut;
    const std::vector<double> grid = placeGrid(line, length);
    for (int k = 0; k < length; ++k) {
        cells[k].score.fill(-1.0f);
        const int centre = static_cast<int>(std::lround(grid[k]));
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const Fits f = fitsAt(line, centre + dx, dy, true);
                for (std::size_t c = 0; c < f.best.size(); ++c)
                    cells[k].score[c] = std::max(cells[k].score[c], f.best[c]);
            }
    }
    if (centres) {
        *centres = grid;
        for (double &c : *centres)
            c /= line.m_stretch / cut.m_stretch;
    }
    return cells;
}
