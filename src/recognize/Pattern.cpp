#include "recognize/Pattern.h"

Pattern Pattern::dynamic(std::int32_t mask)
{
    Pattern p;
    p.patternType = TPatternType::DynamicPattern;
    p.dpMask = mask;
    return p;
}

Pattern Pattern::fromRuns(std::initializer_list<std::pair<std::int32_t, int>> runs)
{
    Pattern p;
    p.patternType = TPatternType::StaticPattern;
    for (const auto &[mask, count] : runs)
        for (int i = 0; i < count && p.spLength < MaxLength; ++i)
            p.spMasks[p.spLength++] = mask;
    return p;
}

bool CharInMask(std::int32_t mask, QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return mask & PatternBits::Digit;
    if (u >= u'a' && u <= u'z')
        return mask & PatternBits::Small;
    if (u >= u'A' && u <= u'Z')
        return mask & PatternBits::Capital;
    if (u == u'.')
        return mask & PatternBits::Dot;
    if (u == u' ')
        return mask & PatternBits::Blank;
    if (u == u'<')
        return mask & PatternBits::Filler;
    return false;
}
