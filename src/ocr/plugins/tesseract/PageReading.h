#pragma once

#include "ocr/plugins/tesseract/RecognisedText.h"

#include <string>

/// What one recognition of a page gave.
struct PageReading {
    RecognisedLayout layout;
    std::string text;
    /// See ReadingQuality().
    double quality = 0;
    /// The zone's doubts, a line of ZoneLine::doubts per zone line.
    std::string zoneDoubts;
    /// False when the zone alone was read, standing for the page.
    bool pageRead = true;
};
