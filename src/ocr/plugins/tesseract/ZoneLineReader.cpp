#include "ZoneLineReader.h"

#include "ZoneCharacterRules.h"
#include "ZoneGlyphs.h"

#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr double kDegreesToRadians = 3.14159265358979323846 / 180.0;
constexpr const char *kZoneLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// The zone band cut out of the page, grey and binarised, its lines turned
// level; `angle` is the turn (radians, clockwise) from the page to here.
struct LevelBand {
    Pix *grey = nullptr;
    Pix *binary = nullptr;
    double angle = 0;
    PixelRect onPage;

    LevelBand() = default;
    LevelBand(const LevelBand &) = delete;
    LevelBand &operator=(const LevelBand &) = delete;
    ~LevelBand()
    {
        pixDestroy(&grey);
        pixDestroy(&binary);
    }

    // A shape of the level band on the page: moved back, not turned back,
    // so that a zone line keeps the height of its characters.
    PixelRect toPage(const Glyph &g) const
    {
        return PixelRect{onPage.left + g.left, onPage.top + g.top, onPage.left + g.right,
                         onPage.top + g.bottom};
    }
};

Pix *binarise(Pix *grey)
{
    Pix *binary = nullptr;
    const int w = std::max(16, pixGetWidth(grey)), h = std::max(16, pixGetHeight(grey));
    if (pixOtsuAdaptiveThreshold(grey, w, h, 0, 0, 0.1f, nullptr, &binary) != 0)
        return nullptr;
    return binary;
}

Pix *cutOut(Pix *pix, const PixelRect &r)
{
    Box *box = boxCreate(r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1);
    Pix *cut = pixClipRectangle(pix, box, nullptr);
    boxDestroy(&box);
    return cut;
}

// A slight skew (a card laid askew on the glass) would mix the lines' shapes.
bool levelBand(Pix *page, const PixelRect &band, LevelBand &level)
{
    level.onPage = band;
    Pix *part = cutOut(page, band);
    level.grey = part ? pixConvertTo8(part, 0) : nullptr;
    pixDestroy(&part);
    if (!level.grey)
        return false;
    Pix *binary = binarise(level.grey);
    if (!binary)
        return false;
    l_float32 degrees = 0, confidence = 0;
    if (pixFindSkew(binary, &degrees, &confidence) == 0 && confidence >= 3 &&
        std::abs(degrees) >= 0.05) {
        pixDestroy(&binary);
        level.angle = degrees * kDegreesToRadians;
        Pix *turned = pixRotate(level.grey, static_cast<l_float32>(level.angle),
                                L_ROTATE_AREA_MAP, L_BRING_IN_WHITE, 0, 0);
        pixDestroy(&level.grey);
        level.grey = turned;
        binary = level.grey ? binarise(level.grey) : nullptr;
    }
    level.binary = binary;
    return level.binary != nullptr;
}

int lineHeight(const std::vector<Glyph> &line)
{
    std::vector<double> heights;
    for (const Glyph &g : line)
        heights.push_back(g.height());
    return static_cast<int>(Median(heights));
}

// One line's characters while it is read: the shape at each grid position,
// whether it is a filler, and what was read there.
struct LineWork {
    ZoneGrid grid;
    int height = 0;
    std::vector<std::optional<Glyph>> places;
    std::vector<bool> filler;
    std::vector<char> letters;
    std::vector<float> confidence;
};

Glyph placeRect(const LineWork &work, int place)
{
    if (work.places[place])
        return *work.places[place];
    // No shape here: the grid position at the line's height.
    int top = 0, bottom = 0;
    for (const auto &g : work.places)
        if (g) {
            top = g->top;
            bottom = g->bottom;
            break;
        }
    const double centre = work.grid.first + place * work.grid.pitch;
    const int half = static_cast<int>(work.grid.pitch * 0.35);
    return Glyph{static_cast<int>(centre) - half, top, static_cast<int>(centre) + half, bottom};
}

} // namespace

namespace {

std::unique_ptr<tesseract::TessBaseAPI> startZoneModel()
{
    auto api = std::make_unique<tesseract::TessBaseAPI>();
    // Zone text is no language: no word lists may pull a reading towards words.
    std::vector<std::string> names = {"load_system_dawg", "load_freq_dawg"};
    std::vector<std::string> values = {"0", "0"};
    if (api->Init(nullptr, "eng", tesseract::OEM_LSTM_ONLY, nullptr, 0, &names, &values, false) !=
        0)
        return nullptr;
    api->SetVariable("tessedit_char_whitelist", kZoneLetters);
    return api;
}

} // namespace

ZoneLineReader::ZoneLineReader(std::shared_future<void> after)
    // Loading the model takes about as long as reading a card; it loads on a
    // thread of its own while the page is read.
    : m_starting(std::async(std::launch::async, [after] {
          if (after.valid())
              after.wait();
          return startZoneModel();
      }))
{
}

ZoneLineReader::~ZoneLineReader()
{
    if (m_starting.valid())
        m_starting.wait();
}

bool ZoneLineReader::ensureStarted()
{
    if (m_starting.valid())
        m_api = m_starting.get();
    return m_api != nullptr;
}

namespace {

// The letters Tesseract reads in `strip` (the line cut out of the level
// band at `stripLeft`, `stripTop`), each put on the grid position under its
// centre; a position keeps the surest letter read there.
void readStrip(tesseract::TessBaseAPI &api, Pix *strip, int stripLeft, int resolution,
               LineWork &work)
{
    api.SetPageSegMode(tesseract::PSM_SINGLE_LINE);
    api.SetImage(strip);
    api.SetSourceResolution(resolution);
    if (api.Recognize(nullptr) != 0) {
        api.Clear();
        return;
    }
    std::unique_ptr<tesseract::ResultIterator> it(api.GetIterator());
    if (it && !it->Empty(tesseract::RIL_SYMBOL)) {
        do {
            std::unique_ptr<char[]> text(it->GetUTF8Text(tesseract::RIL_SYMBOL));
            int left = 0, top = 0, right = 0, bottom = 0;
            if (!text || std::strlen(text.get()) != 1 ||
                !it->BoundingBox(tesseract::RIL_SYMBOL, &left, &top, &right, &bottom))
                continue;
            const double centre = stripLeft + (left + right) / 2.0;
            const long place = std::lround((centre - work.grid.first) / work.grid.pitch);
            if (place < 0 || place >= work.grid.length || work.filler[place])
                continue;
            const float confidence = it->Confidence(tesseract::RIL_SYMBOL);
            if (work.letters[place] == 0 || confidence > work.confidence[place]) {
                work.letters[place] = text.get()[0];
                work.confidence[place] = confidence;
            }
        } while (it->Next(tesseract::RIL_SYMBOL));
    }
    api.Clear();
}

// A character Tesseract skipped in the line is read on its own.
char readSingle(tesseract::TessBaseAPI &api, Pix *grey, const Glyph &g, int margin, int resolution)
{
    PixelRect r{std::max(0, g.left - margin), std::max(0, g.top - margin),
                std::min(pixGetWidth(grey) - 1, g.right + margin),
                std::min(pixGetHeight(grey) - 1, g.bottom + margin)};
    Pix *cell = cutOut(grey, r);
    if (!cell)
        return 0;
    api.SetPageSegMode(tesseract::PSM_SINGLE_CHAR);
    api.SetImage(cell);
    api.SetSourceResolution(resolution);
    std::unique_ptr<char[]> text(api.GetUTF8Text());
    api.Clear();
    pixDestroy(&cell);
    return text && std::strlen(text.get()) >= 1 && std::isalnum(static_cast<unsigned char>(text[0]))
               ? text[0]
               : 0;
}

void readLine(tesseract::TessBaseAPI &api, const LevelBand &level, int resolution, LineWork &work)
{
    int top = pixGetHeight(level.grey), bottom = 0;
    for (const auto &g : work.places)
        if (g) {
            top = std::min(top, g->top);
            bottom = std::max(bottom, g->bottom);
        }
    const int margin = std::max(2, static_cast<int>(0.4 * work.height));
    const PixelRect r{std::max(0, static_cast<int>(work.grid.first - work.grid.pitch)),
                      std::max(0, top - margin),
                      std::min(pixGetWidth(level.grey) - 1,
                               static_cast<int>(work.grid.first +
                                                work.grid.length * work.grid.pitch)),
                      std::min(pixGetHeight(level.grey) - 1, bottom + margin)};
    Pix *strip = cutOut(level.grey, r);
    if (!strip)
        return;
    // The fillers are known already; left in, they lead the line model astray.
    for (int k = 0; k < work.grid.length; ++k)
        if (work.filler[k] && work.places[k]) {
            const Glyph &g = *work.places[k];
            Box *box = boxCreate(g.left - r.left - 1, g.top - r.top - 1, g.width() + 2,
                                 g.height() + 2);
            pixSetInRectArbitrary(strip, box, 255);
            boxDestroy(&box);
        }
    readStrip(api, strip, r.left, resolution, work);
    pixDestroy(&strip);
    const int cellMargin = static_cast<int>(0.3 * work.grid.pitch);
    for (int k = 0; k < work.grid.length; ++k)
        if (!work.filler[k] && work.letters[k] == 0)
            work.letters[k] = readSingle(api, level.grey, *work.places[k], cellMargin, resolution);
}

ZoneLine assemble(const LevelBand &level, const LineWork &work)
{
    ZoneLine line;
    line.box = PixelRect{};
    for (int k = 0; k < work.grid.length; ++k) {
        const bool letter = !work.filler[k] && work.letters[k] != 0;
        line.text += letter ? work.letters[k] : '<';
        line.confidence.push_back(letter ? work.confidence[k] : 100);
        const PixelRect r = level.toPage(placeRect(work, k));
        line.characters.push_back(r);
        if (k == 0) {
            line.box = r;
        } else {
            line.box.left = std::min(line.box.left, r.left);
            line.box.top = std::min(line.box.top, r.top);
            line.box.right = std::max(line.box.right, r.right);
            line.box.bottom = std::max(line.box.bottom, r.bottom);
        }
    }
    return line;
}

} // namespace

std::vector<ZoneLine> ZoneLineReader::read(Pix *page, const PixelRect &band, int resolution)
{
    std::vector<ZoneLine> result;
    LevelBand level;
    if (band.isEmpty() || !ensureStarted() || !levelBand(page, band, level))
        return result;
    for (const std::vector<Glyph> &line : SplitIntoLines(FindGlyphs(level.binary))) {
        const std::optional<ZoneGrid> grid = FitZoneGrid(line);
        if (!grid)
            continue;
        LineWork work;
        work.grid = *grid;
        work.height = lineHeight(line);
        work.places = PlaceOnGrid(line, *grid);
        work.filler.assign(grid->length, false);
        work.letters.assign(grid->length, 0);
        work.confidence.assign(grid->length, 0);
        for (int k = 0; k < grid->length; ++k)
            work.filler[k] = !work.places[k] ||
                             LooksLikeFiller(level.binary, *work.places[k], work.height);
        readLine(*m_api, level, resolution, work);
        result.push_back(assemble(level, work));
    }
    std::vector<std::string> texts;
    std::vector<std::vector<float>> confidence;
    for (const ZoneLine &line : result) {
        texts.push_back(line.text);
        confidence.push_back(line.confidence);
    }
    ApplyZoneRules(texts, confidence);
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i].text = texts[i];
    return result;
}

std::vector<ZoneLine> ZoneLineReader::readBandOfShapes(Pix *page, int resolution)
{
    const PixelRect band = FindZoneBandByShapes(page);
    return band.isEmpty() ? std::vector<ZoneLine>() : read(page, band, resolution);
}
