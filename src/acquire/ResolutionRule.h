#pragma once

#include <QList>

/// Which resolution a scan is taken at: the first the scanner lists that is
/// at least the configured one, else the last it lists; the configured one
/// when it lists none. A result of 0 becomes 150.
class ResolutionRule
{
public:
    static double choose(const QList<double> &offered, int configured);
};
