#include "recognize/AnchorSearch.h"

#include "core/IdentityForm.h"
#include "recognize/PatternMatcher.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace {

// Centre of a word's rectangle, halved with truncation like the table offsets.
std::int64_t centreX(const SWord &w)
{
    return (std::int64_t(w.x1) + w.x2) / 2;
}
std::int64_t centreY(const SWord &w)
{
    return (std::int64_t(w.y1) + w.y2) / 2;
}

constexpr std::int64_t Grow = 10;

// One (word, row) pair that scores above 0, with the open interval of table
// shifts (dx, dy) for which the row's grown point overlaps the word.
struct Hit {
    std::int64_t dxLow, dxHigh, dyLow, dyHigh;
    double score;
};

// The pairs in word-major, row-minor order, so that summing them in this
// order adds exactly the terms the full double loop adds, in its order;
// pairs scoring 0 would only add +0.0 and are left out.
std::vector<Hit> scoredPairs(const SScanInfos &table, const SWords &words)
{
    QHash<const Pattern *, int> matcherOf;
    std::vector<PatternMatcher> matchers;
    std::vector<int> rowMatcher;
    for (const SScanInfo &row : table) {
        auto it = matcherOf.constFind(row.ptrn);
        if (it == matcherOf.cend()) {
            it = matcherOf.insert(row.ptrn, int(matchers.size()));
            matchers.emplace_back(*row.ptrn);
        }
        rowMatcher.push_back(*it);
    }
    std::vector<Hit> hits;
    std::vector<double> scoreOf(matchers.size());
    for (const SWord &w : words) {
        for (size_t m = 0; m < matchers.size(); ++m)
            scoreOf[m] = matchers[m].score(w.text);
        for (qsizetype l = 0; l < table.size(); ++l) {
            const double s = scoreOf[rowMatcher[l]];
            if (s <= 0)
                continue;
            const SScanInfo &r = table[l];
            // x1 < x + dx + 10 and x2 > x + dx - 10, likewise for y.
            hits.push_back(Hit{std::int64_t(w.x1) - r.x - Grow, std::int64_t(w.x2) - r.x + Grow,
                               std::int64_t(w.y1) - r.y - Grow, std::int64_t(w.y2) - r.y + Grow,
                               s});
        }
    }
    return hits;
}

// The hits sorted into bands of dy, each band keeping word-major, row-minor
// order: a hypothesis only looks at the hits of its own band, and those are
// all the hits that can overlap it, so its sum keeps every term and order.
class HitBands
{
public:
    explicit HitBands(const std::vector<Hit> &hits)
    {
        bool any = false;
        for (const Hit &h : hits) {
            if (h.dyLow + 1 > h.dyHigh - 1)
                continue;
            m_low = any ? std::min(m_low, h.dyLow + 1) : h.dyLow + 1;
            m_high = any ? std::max(m_high, h.dyHigh - 1) : h.dyHigh - 1;
            any = true;
        }
        if (!any)
            return;
        const std::int64_t span = m_high - m_low + 1;
        m_width = std::max<std::int64_t>(MinWidth, span / MaxBands + 1);
        m_bands.resize(size_t(span / m_width + 1));
        for (size_t i = 0; i < hits.size(); ++i) {
            const Hit &h = hits[i];
            if (h.dyLow + 1 > h.dyHigh - 1)
                continue; // no dy lies strictly between
            for (std::int64_t b = band(h.dyLow + 1); b <= band(h.dyHigh - 1); ++b)
                m_bands[size_t(b)].push_back(int(i));
        }
    }

    const std::vector<int> &at(std::int64_t dy) const
    {
        static const std::vector<int> none;
        if (m_bands.empty() || dy < m_low || dy > m_high)
            return none;
        return m_bands[size_t(band(dy))];
    }

private:
    static constexpr std::int64_t MinWidth = 32;
    static constexpr std::int64_t MaxBands = 4096;

    std::int64_t band(std::int64_t dy) const { return (dy - m_low) / m_width; }

    std::int64_t m_low = 0;
    std::int64_t m_high = -1;
    std::int64_t m_width = MinWidth;
    std::vector<std::vector<int>> m_bands;
};

bool onField(const SWord &w, const SScanInfo &row, std::int64_t dx, std::int64_t dy)
{
    const std::int64_t ex = row.x + dx;
    const std::int64_t ey = row.y + dy;
    return w.x1 < ex + Grow && w.x2 > ex - Grow && w.y1 < ey + Grow && w.y2 > ey - Grow;
}

} // namespace

AnchorResult FindAnchor(const SScanInfos &table, const SWords &words)
{
    AnchorResult result;
    if (table.isEmpty() || words.isEmpty())
        return result;
    const std::vector<Hit> hits = scoredPairs(table, words);
    const HitBands bands(hits);
    double best = -1;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const std::int64_t cx = centreX(words[i]);
        const std::int64_t cy = centreY(words[i]);
        for (qsizetype j = 0; j < table.size(); ++j) {
            const std::int64_t dx = cx - table[j].x;
            const std::int64_t dy = cy - table[j].y;
            double sum = 0;
            for (const int index : bands.at(dy)) {
                const Hit &h = hits[size_t(index)];
                const bool in = (dx > h.dxLow) & (dx < h.dxHigh) & (dy > h.dyLow) & (dy < h.dyHigh);
                if (in)
                    sum += h.score;
            }
            if (sum > best) {
                best = sum;
                result = AnchorResult{sum / double(table.size()), int(i), int(j)};
            }
        }
    }
    return result;
}

void PlaceFields(const SScanInfos &table, const SWords &words, int anchorWord, int anchorRow,
                 IdentityForm &form)
{
    if (words.isEmpty() || table.isEmpty() || anchorWord < 0 || anchorWord >= words.size() ||
        anchorRow < 0 || anchorRow >= table.size())
        return;
    const std::int64_t dx = centreX(words[anchorWord]) - table[anchorRow].x;
    const std::int64_t dy = centreY(words[anchorWord]) - table[anchorRow].y;
    for (const SWord &w : words)
        for (const SScanInfo &row : table)
            if (onField(w, row, dx, dy))
                form.setText(row.target, w.text);
}

AnchorResult ScanAndPlace(const SScanInfos &table, const SWords &words, IdentityForm &form)
{
    const AnchorResult found = FindAnchor(table, words);
    PlaceFields(table, words, found.word, found.row, form);
    return found;
}
