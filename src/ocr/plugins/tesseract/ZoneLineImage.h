#pragma once

#include "ocr/plugins/tesseract/PixelRect.h"

#include <vector>

struct Pix;

/// One line of a machine-readable zone cut out of the page, straightened
/// along its own cap line and baseline and scaled so that its capitals are
/// kCapHeight pixels high, standing between rows kCapTop and kBaseline.
/// Pixels run from 0 (ink) to 1 (paper), the page's light evened out.
struct NormalisedLine {
    static constexpr int kHeight = 40;
    static constexpr int kCapTop = 8;
    static constexpr int kBaseline = 32;
    static constexpr int kCapHeight = kBaseline - kCapTop;

    int width = 0;
    std::vector<float> pixels;
    /// Where the line's first and last ink stand (columns).
    double inkLeft = 0;
    double inkRight = 0;

    float at(int x, int y) const
    {
        return x < 0 || x >= width || y < 0 || y >= kHeight ? 1.0f : pixels[y * width + x];
    }
    /// The rectangle on the page under columns [from, to] of the line.
    PixelRect onPage(double from, double to) const;
    /// How the line falls across the page: page pixels down per pixel right.
    double slopeOnPage() const { return (m_topSlope + m_bottomSlope) / 2; }
    /// The line turned half round, as it reads on a page upside down.
    NormalisedLine turned() const;
    /// The line stretched across by `factor` (columns of this line times
    /// `factor` are columns of the result).
    NormalisedLine stretched(double factor) const;

    // Back to the page: page x = m_pageLeft + u / m_scale; the cap line and
    // the baseline there, in page pixels, as lines in page x.
    double m_pageLeft = 0;
    double m_scale = 1;
    double m_stretch = 1;
    double m_topAt0 = 0, m_topSlope = 0, m_bottomAt0 = 0, m_bottomSlope = 0;
    bool m_turned = false;
};

/// Cuts out the zone line that `lineBox` (page pixels) holds, whose
/// capitals are about `capHeight` page pixels high. False when the box
/// shows no line of characters.
bool CutOutLine(Pix *grey, const PixelRect &lineBox, double capHeight, NormalisedLine &line);
