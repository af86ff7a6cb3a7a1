#include "recognize/PatternMatcher.h"

PatternMatcher::PatternMatcher(const Pattern &pattern)
    : m_dynamic(pattern.patternType == TPatternType::DynamicPattern), m_dynamicMask(pattern.dpMask),
      m_length(qBound(0, int(pattern.spLength), Pattern::MaxLength))
{
    for (int i = 0; i < m_length; ++i)
        for (int c = 0; c < 6; ++c)
            if (pattern.spMasks[i] & (1 << c))
                m_eq[c] |= std::uint64_t(1) << i;
}

int PatternMatcher::charClass(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u >= u'0' && u <= u'9')
        return 0;
    if (u >= u'a' && u <= u'z')
        return 1;
    if (u >= u'A' && u <= u'Z')
        return 2;
    if (u == u'.')
        return 3;
    if (u == u' ')
        return 4;
    if (u == u'<')
        return 5;
    return 6;
}

int PatternMatcher::distance(const QString &text) const
{
    if (!m_dynamic)
        return staticDistance(text);
    int rejected = 0;
    for (QChar c : text) {
        const int cls = charClass(c);
        if (cls == 6 || !(m_dynamicMask & (1 << cls)))
            ++rejected;
    }
    return rejected;
}

int PatternMatcher::staticDistance(const QString &text) const
{
    const int n = int(text.size());
    if (m_length == 0)
        return n;
    // Column j of the table as vertical deltas: Pv/Mv hold the positions
    // where D(i, j) - D(i-1, j) is +1 / -1. Column 0 is 0, 1, 2, ...
    std::uint64_t pv = ~std::uint64_t(0);
    std::uint64_t mv = 0;
    const std::uint64_t last = std::uint64_t(1) << (m_length - 1);
    int dist = m_length;
    for (QChar c : text) {
        const std::uint64_t eq = m_eq[charClass(c)];
        const std::uint64_t xv = eq | mv;
        const std::uint64_t xh = (((eq & pv) + pv) ^ pv) | eq;
        std::uint64_t ph = mv | ~(xh | pv);
        std::uint64_t mh = pv & xh;
        if (ph & last)
            ++dist;
        else if (mh & last)
            --dist;
        // Row 0 grows by one per text character.
        ph = (ph << 1) | 1;
        mh <<= 1;
        pv = mh | ~(xv | ph);
        mv = ph & xv;
    }
    return dist;
}

double PatternMatcher::score(const QString &text) const
{
    const int n = int(text.size());
    if (n == 0)
        return 0.0;
    double s = double(n - distance(text)) / double(n);
    if (s < 0)
        s = 0;
    return s * s;
}
