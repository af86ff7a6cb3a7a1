#pragma once

#include "ZoneBand.h"

#include <future>
#include <memory>
#include <string>
#include <vector>

struct Pix;
namespace tesseract {
class TessBaseAPI;
}

/// One line of a machine-readable zone as read character by character.
struct ZoneLine {
    /// 30, 36 or 44 characters of A-Z, 0-9 and "<".
    std::string text;
    /// The line's rectangle and each character's, in pixels of the page.
    PixelRect box;
    std::vector<PixelRect> characters;
    /// How sure the reader is of each character (0-100).
    std::vector<float> confidence;
};

/// Reads the lines of a machine-readable zone again, apart from the page.
///
/// Tesseract's line model reads long runs of the filler "<" poorly in the
/// OCR-B font: it drops them, merges them or reads them as "K". The zone is
/// printed at a fixed pitch, though, and every position holds a character,
/// so this reader finds the characters as shapes, places them on the line's
/// grid, tells the fillers by their chevron outline, and has Tesseract read
/// only the other characters, restricted to the zone's character set.
class ZoneLineReader
{
public:
    /// Starts loading the zone model in the background, once `after` (when
    /// given) is ready.
    explicit ZoneLineReader(std::shared_future<void> after = {});
    ~ZoneLineReader();
    ZoneLineReader(const ZoneLineReader &) = delete;
    ZoneLineReader &operator=(const ZoneLineReader &) = delete;

    /// The zone lines found in `band` of the upright page, top to bottom;
    /// empty when none is found or Tesseract cannot start.
    std::vector<ZoneLine> read(Pix *page, const PixelRect &band, int resolution);
    /// The same for the band the page's shapes show (FindZoneBandByShapes);
    /// safe to run on a thread of its own beside a reading of the page.
    std::vector<ZoneLine> readBandOfShapes(Pix *page, int resolution);

private:
    bool ensureStarted();

    std::future<std::unique_ptr<tesseract::TessBaseAPI>> m_starting;
    std::unique_ptr<tesseract::TessBaseAPI> m_api;
};
