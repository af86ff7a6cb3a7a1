#pragma once

namespace tesseract {
class ResultIterator;
}

/// A rectangle in pixels of the page, edges included.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    bool isEmpty() const { return right < left || bottom < top; }
    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

/// Where a page's machine-readable zone seems to be, from a first reading:
/// the rectangle around the words that look like zone text (runs of "<", or
/// long words of capitals, digits and "<" only), widened by about a
/// character. Empty when no word looks like zone text.
PixelRect FindZoneBand(tesseract::ResultIterator &iterator, int pageWidth, int pageHeight);
