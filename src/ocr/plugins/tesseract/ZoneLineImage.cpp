#include "ocr/plugins/tesseract/ZoneLineImage.h"

#include "ocr/plugins/tesseract/OtsuThreshold.h"

#include <leptonica/allheaders.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace {

constexpr double kCap = NormalisedLine::kCapHeight;
// Of the capitals' rows, about a fifth is ink; the darkest tenth is surely
// ink and the brightest two fifths surely paper.
constexpr double kInkShare = 0.1;
constexpr double kPaperShare = 0.6;

struct Fit {
    double at0 = 0;
    double slope = 0;
    double operator()(double x) const { return at0 + slope * x; }
};

// Least squares through the points, once more without those far off it
// (a stroke of the line above, a speck).
Fit fitLine(const std::vector<double> &xs, const std::vector<double> &ys)
{
    auto solve = [](const std::vector<double> &x, const std::vector<double> &y) {
        const double n = static_cast<double>(x.size());
        const double mx = std::accumulate(x.begin(), x.end(), 0.0) / n;
        const double my = std::accumulate(y.begin(), y.end(), 0.0) / n;
        double sxx = 0, sxy = 0;
        for (std::size_t i = 0; i < x.size(); ++i) {
            sxx += (x[i] - mx) * (x[i] - mx);
            sxy += (x[i] - mx) * (y[i] - my);
        }
        Fit f;
        f.slope = sxx > 0 ? sxy / sxx : 0;
        f.at0 = my - f.slope * mx;
        return f;
    };
    Fit f = solve(xs, ys);
    std::vector<double> kx, ky;
    for (std::size_t i = 0; i < xs.size(); ++i)
        if (std::abs(ys[i] - f(xs[i])) <= 0.12 * kCap) {
            kx.push_back(xs[i]);
            ky.push_back(ys[i]);
        }
    return kx.size() >= xs.size() / 2 && kx.size() >= 2 ? solve(kx, ky) : f;
}

// The cut-out at about the model's scale, its light evened out: each pixel
// over the brightest its neighbourhood holds once the strokes are closed.
struct Evened {
    int width = 0, height = 0;
    std::vector<float> v;
    float at(double x, double y) const
    {
        const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
        const double fx = x - x0, fy = y - y0;
        auto px = [this](int xx, int yy) {
            xx = std::clamp(xx, 0, width - 1);
            yy = std::clamp(yy, 0, height - 1);
            return v[yy * width + xx];
        };
        return static_cast<float>((1 - fy) * ((1 - fx) * px(x0, y0) + fx * px(x0 + 1, y0)) +
                                  fy * ((1 - fx) * px(x0, y0 + 1) + fx * px(x0 + 1, y0 + 1)));
    }
};

bool evenOut(Pix *grey, const PixelRect &r, double scale, Evened &out)
{
    Box *box = boxCreate(r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1);
    Pix *cut = pixClipRectangle(grey, box, nullptr);
    boxDestroy(&box);
    Pix *scaled =
        cut ? pixScale(cut, static_cast<float>(scale), static_cast<float>(scale)) : nullptr;
    pixDestroy(&cut);
    if (!scaled)
        return false;
    Pix *background = pixCloseGray(scaled, 31, 31);
    if (!background) {
        pixDestroy(&scaled);
        return false;
    }
    out.width = pixGetWidth(scaled);
    out.height = pixGetHeight(scaled);
    out.v.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            l_uint32 p = 0, b = 0;
            pixGetPixel(scaled, x, y, &p);
            pixGetPixel(background, x, y, &b);
            out.v[y * out.width + x] = std::min(1.0f, static_cast<float>(p) / std::max(1u, b));
        }
    pixDestroy(&scaled);
    pixDestroy(&background);
    return true;
}

struct Column {
    double x;
    double top;
    double bottom;
};

// The ink of each column between the rows `from` and `to` give there, at the
// threshold. Ink that runs into the band's first or last row beside other
// ink is the next line's, reaching in where lines stand close: left out.
std::vector<Column> inkColumns(const Evened &e, const Fit &from, const Fit &to, float threshold)
{
    std::vector<Column> columns;
    for (int x = 0; x < e.width; ++x) {
        const int first = std::max(0, static_cast<int>(from(x)));
        const int last = std::min(e.height - 1, static_cast<int>(to(x)));
        std::vector<std::pair<int, int>> runs;
        for (int y = first; y <= last; ++y) {
            if (e.v[y * e.width + x] >= threshold)
                continue;
            if (!runs.empty() && runs.back().second == y - 1)
                runs.back().second = y;
            else
                runs.push_back({y, y});
        }
        if (runs.size() > 1 && runs.back().second == last)
            runs.pop_back();
        if (runs.size() > 1 && runs.front().first == first)
            runs.erase(runs.begin());
        if (!runs.empty())
            columns.push_back({static_cast<double>(x), static_cast<double>(runs.front().first),
                               static_cast<double>(runs.back().second + 1)});
    }
    return columns;
}

// The longest run of ink columns with gaps no wider than `gap`.
std::pair<double, double> mainRun(const std::vector<Column> &columns, double gap)
{
    std::pair<double, double> best{0, -1}, current{0, -1};
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i == 0 || columns[i].x - columns[i - 1].x > gap)
            current = {columns[i].x, columns[i].x};
        else
            current.second = columns[i].x;
        if (current.second - current.first > best.second - best.first)
            best = current;
    }
    return best;
}

// Ink to 0 and paper to 1 over the capitals' rows: a faint stroke (the
// bottom bar of an "E" on a light print) then weighs as much as a dark one.
void stretchContrast(NormalisedLine &line)
{
    std::vector<float> values;
    for (int v = NormalisedLine::kCapTop; v < NormalisedLine::kBaseline; ++v)
        for (int u = 0; u < line.width; ++u)
            values.push_back(line.pixels[v * line.width + u]);
    if (values.size() < 20)
        return;
    auto at = [&values](double share) {
        auto k = values.begin() + static_cast<long>(share * (values.size() - 1));
        std::nth_element(values.begin(), k, values.end());
        return *k;
    };
    const float ink = at(kInkShare), paper = at(kPaperShare);
    if (paper - ink < 0.05f)
        return;
    for (float &p : line.pixels)
        p = std::clamp((p - ink) / (paper - ink), 0.0f, 1.0f);
}

struct LineRows {
    Fit top;
    Fit bottom;
    double cap = 0;
    std::vector<Column> columns;
};

// The cap line and baseline through the ink columns. Capitals and digits
// reach from the one to the other; the filler and specks do not, so only
// the tallest columns place the line.
std::optional<LineRows> findRows(std::vector<Column> columns)
{
    if (columns.size() < 10)
        return std::nullopt;
    std::vector<double> heights;
    for (const Column &col : columns)
        heights.push_back(col.bottom - col.top);
    std::sort(heights.begin(), heights.end());
    const double tall = 0.8 * heights[heights.size() * 9 / 10];
    std::vector<double> xs, tops, bottoms;
    for (const Column &col : columns)
        if (col.bottom - col.top >= tall) {
            xs.push_back(col.x);
            tops.push_back(col.top);
            bottoms.push_back(col.bottom);
        }
    if (xs.size() < 5)
        return std::nullopt;
    LineRows rows;
    rows.top = fitLine(xs, tops);
    rows.bottom = fitLine(xs, bottoms);
    std::vector<double> caps;
    for (const double x : xs)
        caps.push_back(rows.bottom(x) - rows.top(x));
    std::nth_element(caps.begin(), caps.begin() + caps.size() / 2, caps.end());
    rows.cap = caps[caps.size() / 2];
    if (rows.cap < 4)
        return std::nullopt;
    rows.columns = std::move(columns);
    return rows;
}

// The line's own band in the cut-out: the rows its ink fills along the
// slope at which the ink's row profile stands out sharpest. A line left a
// degree or two aslant makes a box that reaches into the lines above and
// below; along its own slope it stands apart from them.
std::optional<std::pair<Fit, Fit>> lineBand(const Evened &e, double centreY, float threshold)
{
    const double xc = e.width / 2.0;
    // The ink once, then its row profile at each trial slope.
    std::vector<std::pair<int, double>> ink; // row, column from the middle
    for (int y = 0; y < e.height; ++y)
        for (int x = 0; x < e.width; ++x)
            if (e.v[y * e.width + x] < threshold)
                ink.push_back({y, x - xc});
    double bestScore = -1, bestSlope = 0;
    std::vector<double> best;
    for (int k = -12; k <= 12; ++k) {
        const double slope = k * 0.005;
        std::vector<double> profile(e.height, 0);
        for (const auto &[y, dx] : ink) {
            const long r = std::lround(y - slope * dx);
            if (r >= 0 && r < e.height)
                profile[r] += 1;
        }
        double score = 0;
        for (const double p : profile)
            score += p * p;
        if (score > bestScore) {
            bestScore = score;
            bestSlope = slope;
            best = std::move(profile);
        }
    }
    // The fullest row near the box's middle, then out while rows hold ink.
    const int from = std::max(0, static_cast<int>(centreY - 0.5 * kCap));
    const int to = std::min(e.height - 1, static_cast<int>(centreY + 0.5 * kCap));
    if (from > to)
        return std::nullopt;
    int peak = from;
    for (int r = from; r <= to; ++r)
        if (best[r] > best[peak])
            peak = r;
    if (best[peak] <= 0)
        return std::nullopt;
    const double floor = 0.15 * best[peak];
    int top = peak, bottom = peak;
    while (top > 0 && best[top - 1] > floor && peak - top < 1.3 * kCap)
        --top;
    while (bottom < e.height - 1 && best[bottom + 1] > floor && bottom - peak < 1.3 * kCap)
        ++bottom;
    const double margin = 0.2 * kCap;
    return std::make_pair(Fit{top - margin - bestSlope * xc, bestSlope},
                          Fit{bottom + 1 + margin - bestSlope * xc, bestSlope});
}

} // namespace

PixelRect NormalisedLine::onPage(double from, double to) const
{
    if (m_turned) {
        const double f = width - 1 - to, t = width - 1 - from;
        from = f;
        to = t;
    }
    from /= m_stretch;
    to /= m_stretch;
    const double x0 = m_pageLeft + from / m_scale, x1 = m_pageLeft + to / m_scale;
    const double top = std::min(m_topAt0 + m_topSlope * x0, m_topAt0 + m_topSlope * x1);
    const double bottom =
        std::max(m_bottomAt0 + m_bottomSlope * x0, m_bottomAt0 + m_bottomSlope * x1);
    return PixelRect{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(top)),
                     static_cast<int>(std::ceil(x1)), static_cast<int>(std::ceil(bottom))};
}

NormalisedLine NormalisedLine::turned() const
{
    NormalisedLine t = *this;
    std::reverse(t.pixels.begin(), t.pixels.end());
    t.inkLeft = width - 1 - inkRight;
    t.inkRight = width - 1 - inkLeft;
    t.m_turned = !m_turned;
    return t;
}

NormalisedLine NormalisedLine::stretched(double factor) const
{
    NormalisedLine s = *this;
    s.width = std::max(1, static_cast<int>(width * factor));
    s.pixels.assign(static_cast<std::size_t>(s.width) * kHeight, 1.0f);
    for (int u = 0; u < s.width; ++u) {
        const double x = u / factor;
        const int x0 = static_cast<int>(x);
        const float f = static_cast<float>(x - x0);
        for (int v = 0; v < kHeight; ++v)
            s.pixels[v * s.width + u] = (1 - f) * at(x0, v) + f * at(x0 + 1, v);
    }
    s.inkLeft = inkLeft * factor;
    s.inkRight = inkRight * factor;
    s.m_stretch = m_stretch * factor;
    return s;
}

bool CutOutLine(Pix *grey, const PixelRect &lineBox, double capHeight, NormalisedLine &line)
{
    if (capHeight < 3 || lineBox.isEmpty())
        return false;
    const int w = pixGetWidth(grey), h = pixGetHeight(grey);
    const double c = capHeight;
    const PixelRect region{std::max(0, static_cast<int>(lineBox.left - 2 * c)),
                           std::max(0, static_cast<int>(lineBox.top - 1.2 * c)),
                           std::min(w - 1, static_cast<int>(lineBox.right + 2 * c)),
                           std::min(h - 1, static_cast<int>(lineBox.bottom + 1.2 * c))};
    const double scale = kCap / c;
    Evened e;
    if (!evenOut(grey, region, scale, e))
        return false;
    // The line's own rows: first the box, a little wider; then, once the
    // line's cap line and baseline are known, along them. Zone lines stand
    // closer than a capital's height, so a wider band would take in the
    // next line.
    const Fit boxTop{(lineBox.top - region.top - 0.2 * c) * scale, 0};
    const Fit boxBottom{(lineBox.bottom - region.top + 0.2 * c) * scale, 0};
    std::vector<double> histogram(256, 0);
    for (int y = std::max(0, static_cast<int>(boxTop.at0));
         y <= std::min(e.height - 1, static_cast<int>(boxBottom.at0)); ++y)
        for (int x = 0; x < e.width; ++x)
            histogram[static_cast<int>(e.v[y * e.width + x] * 255)] += 1;
    const float threshold = (OtsuThreshold(histogram) + 0.5f) / 255.0f;
    const double centreY = ((lineBox.top + lineBox.bottom) / 2.0 - region.top) * scale;
    const auto band = lineBand(e, centreY, threshold);
    std::optional<LineRows> rows;
    if (band)
        rows = findRows(inkColumns(e, band->first, band->second, threshold));
    if (!rows)
        rows = findRows(inkColumns(e, boxTop, boxBottom, threshold));
    if (!rows)
        return false;
    const double margin = 0.25 * kCap;
    rows = findRows(inkColumns(e, Fit{rows->top.at0 - margin, rows->top.slope},
                               Fit{rows->bottom.at0 + margin, rows->bottom.slope}, threshold));
    if (!rows)
        return false;
    const Fit top = rows->top, bottom = rows->bottom;
    const std::vector<Column> &columns = rows->columns;
    const double cap = rows->cap;
    const double g = kCap / cap; // the cut-out's pixels to the line's

    const auto [runLeft, runRight] = mainRun(columns, 1.2 * cap);
    const double left = runLeft - 1.5 * cap, right = runRight + 1.5 * cap;
    line.width = static_cast<int>((right - left) * g) + 1;
    line.pixels.assign(static_cast<std::size_t>(line.width) * NormalisedLine::kHeight, 1.0f);
    for (int u = 0; u < line.width; ++u) {
        const double x = left + u / g;
        const double t = top(x), height = bottom(x) - t;
        for (int v = 0; v < NormalisedLine::kHeight; ++v) {
            const double y = t + (v - NormalisedLine::kCapTop) * height / kCap;
            line.pixels[v * line.width + u] = e.at(x, y);
        }
    }
    stretchContrast(line);
    line.inkLeft = (runLeft - left) * g;
    line.inkRight = (runRight - left) * g;
    // The way back: line column u lies at cut-out x = left + u / g, which is
    // page x = region.left + (left + u / g) / scale.
    line.m_scale = g * scale;
    line.m_pageLeft = region.left + left / scale;
    auto pageY = [&](const Fit &f, double pageX) {
        return region.top + f((pageX - region.left) * scale) / scale;
    };
    const double px0 = region.left, px1 = region.left + 100;
    line.m_topAt0 = pageY(top, 0);
    line.m_topSlope = (pageY(top, px1) - pageY(top, px0)) / 100.0;
    line.m_topAt0 = pageY(top, 0);
    line.m_bottomAt0 = pageY(bottom, 0);
    line.m_bottomSlope = (pageY(bottom, px1) - pageY(bottom, px0)) / 100.0;
    line.m_turned = false;
    return true;
}
