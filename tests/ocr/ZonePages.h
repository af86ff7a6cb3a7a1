#pragma once

#include <QImage>
#include <QStringList>

/// Pages with a machine-readable zone in OCR-B, drawn at 300 dpi as a
/// document would print them (ten characters to the inch), and the same
/// pages as a desk camera or a cheap scanner captures them.
namespace ZonePages {

/// A data page (or, for three lines, a card) with some printed text above
/// the zone; `lines` at the bottom, `lineDistance` millimetres apart (about
/// 4.3 on most documents; some printers set them as close as 3.5).
QImage page(const QStringList &lines, double lineDistance = 4.3);

struct Capture {
    /// How much narrower the far edge of the page looks (0.05: 5 %).
    double perspective = 0;
    /// Turned by this many degrees.
    double degrees = 0;
    /// The capture's resolution (the page is drawn at 300).
    int dpi = 300;
    /// JPEG quality; 0 keeps the image lossless.
    int jpegQuality = 0;
    /// Lay the page on a grained, unevenly lit desk.
    bool desk = false;
    /// A Gaussian blur of this many pixels at the capture's resolution (an
    /// out-of-focus camera); the capture is then grey.
    double blur = 0;
};

/// The page as captured; `path` receives the file (PNG or JPEG).
void capture(const QImage &page, const Capture &how, const QString &path);

/// One zone line as a poor desk capture shows it: printed `weight` pixels
/// (at 300 dpi) heavier, or lighter when negative, then seen at `dpi` with a
/// Gaussian blur of `blur` pixels; grey, with a margin of three pitches.
QImage softLine(const QString &line, int weight, int dpi, double blur);
/// Where the line's capitals stand in softLine's image, and how high.
QRect softLineBox(const QString &line, int dpi);

} // namespace ZonePages
