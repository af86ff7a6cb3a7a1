#pragma once

#include "ocr/plugins/tesseract/PixelRect.h"
#include "ocr/plugins/tesseract/ZoneGlyphModel.h"

#include <atomic>
#include <string>
#include <vector>

struct Pix;

/// One line of a machine-readable zone as read.
struct ZoneLine {
    /// 30, 36 or 44 characters of A-Z, 0-9 and "<".
    std::string text;
    /// The line's rectangle and each character's, in pixels of the page.
    PixelRect box;
    std::vector<PixelRect> characters;
    /// How sure the reader is of each character (0-100).
    std::vector<float> confidence;
    /// The rival of each character no check digit could confirm, " " where
    /// the reading is sure (ZoneChoice::doubts).
    std::string doubts;
};

/// What the zone reader found on a page.
struct ZoneReading {
    /// Top to bottom as the zone reads; empty when the page shows no zone.
    std::vector<ZoneLine> lines;
    int checksPassed = 0;
    int checkCount = 0;
    /// How well the characters fit on average (0-100).
    double meanFit = 0;
    /// The zone reads the right way up only with the page turned half round.
    bool upsideDown = false;
    /// The page had to be turned by this many degrees (clockwise) for its
    /// zone to lie level; the rectangles are those of the page so turned.
    double tilt = 0;
    /// How the lines fall as read (page pixels down per pixel right): a
    /// page levelled by its print may still hold its zone a little aslant.
    double lean = 0;

    bool found() const { return !lines.empty(); }
    /// Every check digit holds.
    bool valid() const { return found() && checkCount > 0 && checksPassed == checkCount; }
};

/// Reads the machine-readable zone of a page: finds its lines in the
/// image (FindZoneCandidates), straightens each (CutOutLine), reads them
/// with the glyph model both ways up and lets the check digits choose
/// (ChooseZoneReading). Needs no OCR engine, so it can run beside one.
class ZoneTextReader
{
public:
    explicit ZoneTextReader(const ZoneGlyphModel &model) : m_model(model) {}

    /// Sets `flag` as soon as lines that may be a zone's are cut out, before
    /// they are read: a caller deciding whether to start reading the whole
    /// page may wait for a zone that is likely to come.
    void signalLikelyZone(std::atomic<bool> *flag) { m_likely = flag; }

    /// `page` is upright or upside down, and level to within a degree or
    /// two; else, tilted up to about ten degrees, it is levelled by the
    /// zone's own lines.
    ZoneReading read(Pix *page) const;

private:
    ZoneReading readLevel(Pix *grey) const;
    /// The zone of `grey` turned by `tilt` degrees; none for 0.
    ZoneReading readTilted(Pix *grey, double tilt) const;

    const ZoneGlyphModel &m_model;
    std::atomic<bool> *m_likely = nullptr;
};

/// True when the zone alone gives its document's fields surely, so that the
/// rest of the page need not be read: every check digit holds, no character
/// is in doubt, the birth year fits one century only (in `currentYear`),
/// and the state is not Turkey, whose documents print the names' Turkish
/// letters and the card's back its parents only on the page.
bool ZoneSpeaksForPage(const ZoneReading &zone, int currentYear);

/// The zone's rectangles on the same page turned half round (upsideDown
/// still tells how the page lay before).
void TurnZoneHalfRound(ZoneReading &reading, int pageWidth, int pageHeight);
