#include "ocr/plugins/tesseract/OtsuThreshold.h"

#include <numeric>

int OtsuThreshold(const std::vector<double> &histogram)
{
    const double total = std::accumulate(histogram.begin(), histogram.end(), 0.0);
    double sum = 0;
    for (std::size_t i = 0; i < histogram.size(); ++i)
        sum += i * histogram[i];
    double weightB = 0, sumB = 0, best = -1;
    int threshold = 0;
    for (std::size_t t = 0; t < histogram.size(); ++t) {
        weightB += histogram[t];
        if (weightB == 0 || weightB == total)
            continue;
        sumB += t * histogram[t];
        const double mB = sumB / weightB, mF = (sum - sumB) / (total - weightB);
        const double between = weightB * (total - weightB) * (mB - mF) * (mB - mF);
        if (between > best) {
            best = between;
            threshold = static_cast<int>(t);
        }
    }
    return threshold;
}
