#pragma once

#include <QImage>

/// Image operations shared by scanning, recognition and the image tools.
///
/// Angles follow the mathematical sense: a positive angle turns the image
/// counter-clockwise. Rotation codes of the OCR engine are applied in this sense.
class ImageOps
{
public:
    /// Turns by a multiple of 90 degrees (other angles are rounded to one).
    static QImage rotate(const QImage &image, int degreesCounterClockwise);
    /// 1 → +90, 2 → −90, 3 → 180, anything else unchanged.
    static QImage rotateByCode(const QImage &image, int code);
    /// Cuts away the uniform margin of pure white (tolerance 0). An image that
    /// is white all over is returned unchanged.
    static QImage autoCropWhite(const QImage &image);
};
