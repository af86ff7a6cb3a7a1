#include "acquire/ResolutionRule.h"

double ResolutionRule::choose(const QList<double> &offered, int configured)
{
    double chosen = configured;
    for (double value : offered) {
        chosen = value;
        if (value >= configured)
            break;
    }
    return chosen == 0 ? 150 : chosen;
}
