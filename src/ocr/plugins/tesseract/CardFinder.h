#pragma once

#include "ocr/plugins/tesseract/PixelRect.h"

struct Pix;

/// The identity card on a page: a light rectangle of the card's shape (ID-1,
/// 85.6 × 54 mm) on a darker desk, or the whole page when the page is the
/// card cut out. The readers place fields by distances on the card, so a
/// card photographed, or scanned without a true resolution, is read at its
/// own size: cut out and scaled to the page's stated resolution. The
/// resolution stored in a photograph (72 dpi) says nothing of the card.
class CardFinder
{
public:
    /// The card's width on paper, in inches.
    static constexpr double kCardWidthInches = 85.6 / 25.4;

    /// The card's rectangle on `page`; empty when no card stands out. A
    /// `loose` search takes the card lying along the page or askew too, and
    /// never the whole page. `turn`, when given, receives the angle (degrees,
    /// clockwise, within ±20) its outline lies at. `onPapers` looks for the
    /// card among papers or a pattern on a desk photograph too; a page with
    /// a scanner's white border is never taken for a desk (the blank ground
    /// of one part of a card would pass for a card). `Only` skips the plain
    /// search, for a page it has already found nothing on.
    enum class Papers { No, Also, Only };
    static PixelRect find(Pix *page, bool loose = false, double *turn = nullptr,
                          Papers onPapers = Papers::No);

    /// `page` cut to the card and the desk close around it, the card as it
    /// lies (before the page is turned and levelled); null when no card
    /// stands out. The caller destroys the new image.
    static Pix *cutOut(Pix *page);

    /// `page` levelled: turned by the skew its lines show, within 20 degrees
    /// either way, the corners brought in white or, on a desk, dark. A new
    /// image the caller destroys (a copy when the page lies level).
    static Pix *levelled(Pix *page, bool darkCorners);

    /// `page` cut to the card and scaled so that the card is as wide as at
    /// `resolution`; null when nothing needs changing (no card found, or it
    /// is shown at its size already). The caller destroys the new image.
    static Pix *normalised(Pix *page, int resolution);
};
