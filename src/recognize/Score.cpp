#include "recognize/Score.h"

#include "recognize/PatternMatcher.h"

int PatternDistance(const Pattern &pattern, const QString &text)
{
    return PatternMatcher(pattern).distance(text);
}

double PatternScore(const Pattern &pattern, const QString &text)
{
    return PatternMatcher(pattern).score(text);
}
