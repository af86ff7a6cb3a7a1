#pragma once

struct Pix;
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

/// Where a page's machine-readable zone seems to be, from the page's shapes
/// alone, before any reading: two or three neighbouring lines of 30, 36 or 44
/// character-sized shapes at one fixed pitch. Empty when there are none.
PixelRect FindZoneBandByShapes(Pix *page);
