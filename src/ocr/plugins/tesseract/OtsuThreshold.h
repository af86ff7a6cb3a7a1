#pragma once

#include <vector>

/// Otsu's threshold of a histogram: the bin that best splits its values
/// into two classes (the last bin of the darker class).
int OtsuThreshold(const std::vector<double> &histogram);
