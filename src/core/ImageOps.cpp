#include "core/ImageOps.h"

#include <QTransform>

QImage ImageOps::rotate(const QImage &image, int degreesCounterClockwise)
{
    const int quarter = ((qRound(degreesCounterClockwise / 90.0) % 4) + 4) % 4;
    if (quarter == 0 || image.isNull())
        return image;
    // QTransform turns clockwise for positive angles on screen coordinates.
    QTransform turn;
    turn.rotate(-90.0 * quarter);
    return image.transformed(turn, Qt::FastTransformation);
}

QImage ImageOps::rotateByCode(const QImage &image, int code)
{
    switch (code) {
    case 1:
        return rotate(image, 90);
    case 2:
        return rotate(image, -90);
    case 3:
        return rotate(image, 180);
    default:
        return image;
    }
}

namespace {

bool rowIsWhite(const QImage &img, int y, int x0, int x1)
{
    const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
    for (int x = x0; x <= x1; ++x)
        if ((line[x] & 0xFFFFFF) != 0xFFFFFF)
            return false;
    return true;
}

bool columnIsWhite(const QImage &img, int x, int y0, int y1)
{
    for (int y = y0; y <= y1; ++y)
        if ((reinterpret_cast<const QRgb *>(img.constScanLine(y))[x] & 0xFFFFFF) != 0xFFFFFF)
            return false;
    return true;
}

} // namespace

QImage ImageOps::autoCropWhite(const QImage &image)
{
    if (image.isNull())
        return image;
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    int top = 0, bottom = img.height() - 1, left = 0, right = img.width() - 1;
    while (top <= bottom && rowIsWhite(img, top, left, right))
        ++top;
    if (top > bottom)
        return image; // all white: nothing to keep apart from the margin
    while (rowIsWhite(img, bottom, left, right))
        --bottom;
    while (columnIsWhite(img, left, top, bottom))
        ++left;
    while (columnIsWhite(img, right, top, bottom))
        --right;
    return image.copy(left, top, right - left + 1, bottom - top + 1);
}
