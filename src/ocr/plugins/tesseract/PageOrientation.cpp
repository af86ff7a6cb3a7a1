#include "ocr/plugins/tesseract/PageOrientation.h"

#include <leptonica/allheaders.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

struct Centre {
    double x;
    double y;
};

// Character-sized shapes of a binarised page: printed characters are between
// about 0.6 mm and 6 mm high or wide; dots, grain, frames and photos are not.
std::vector<Centre> characterCentres(Pix *binary, double pixelsPerMm)
{
    std::vector<Centre> centres;
    BOXA *boxes = pixConnCompBB(binary, 8);
    if (!boxes)
        return centres;
    const int count = boxaGetCount(boxes);
    const double smallest = 0.6 * pixelsPerMm;
    const double largest = 6.0 * pixelsPerMm;
    for (int i = 0; i < count; ++i) {
        l_int32 x = 0, y = 0, w = 0, h = 0;
        if (boxaGetBoxGeometry(boxes, i, &x, &y, &w, &h) != 0)
            continue;
        const int size = std::max(w, h);
        if (size >= smallest && size <= largest)
            centres.push_back({x + w / 2.0, y + h / 2.0});
    }
    boxaDestroy(&boxes);
    return centres;
}

} // namespace

Pix *InkOf(Pix *page)
{
    Pix *grey = pixConvertTo8(page, 0);
    if (!grey)
        return nullptr;
    Pix *binary = pixThresholdToBinary(grey, 128);
    pixDestroy(&grey);
    return binary;
}

bool TextRunsAcross(Pix *pix, int resolution)
{
    Pix *binary = InkOf(pix);
    if (!binary)
        return true;
    // Half the resolution is plenty for the shapes and a quarter of the work.
    const bool reduce = resolution >= 200;
    Pix *shapes = reduce ? pixReduceRankBinary2(binary, 1, nullptr) : pixClone(binary);
    pixDestroy(&binary);
    if (!shapes)
        return true;
    const double pixelsPerMm = (reduce ? resolution / 2.0 : resolution) / 25.4;
    const std::vector<Centre> centres = characterCentres(shapes, pixelsPerMm);
    pixDestroy(&shapes);

    long across = 0, down = 0;
    for (std::size_t i = 0; i < centres.size(); ++i) {
        double nearest = std::numeric_limits<double>::max();
        double dx = 0, dy = 0;
        for (std::size_t j = 0; j < centres.size(); ++j) {
            if (i == j)
                continue;
            const double x = centres[j].x - centres[i].x;
            const double y = centres[j].y - centres[i].y;
            const double distance = x * x + y * y;
            if (distance < nearest) {
                nearest = distance;
                dx = x;
                dy = y;
            }
        }
        if (nearest == std::numeric_limits<double>::max())
            continue;
        (std::abs(dx) >= std::abs(dy) ? across : down) += 1;
    }
    return across >= down;
}

Pix *TurnedByCode(Pix *pix, int rotationCode)
{
    // Leptonica turns clockwise by quarters.
    switch (rotationCode) {
    case 1:
        return pixRotateOrth(pix, 3);
    case 2:
        return pixRotateOrth(pix, 1);
    case 3:
        return pixRotateOrth(pix, 2);
    default:
        return pixClone(pix);
    }
}
