#include "ocr/plugins/tesseract/TesseractEngine.h"

#include "ocr/plugins/tesseract/CardFinder.h"
#include "ocr/plugins/tesseract/PageOrientation.h"
#include "ocr/plugins/tesseract/PageReading.h"
#include "ocr/plugins/tesseract/ResultReader.h"
#include "ocr/plugins/tesseract/TesseractDocument.h"
#include "ocr/plugins/tesseract/TurkishMarks.h"
#include "ocr/plugins/tesseract/ZoneTextReader.h"

#include <leptonica/allheaders.h>
#include <omp.h>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <future>
#include <memory>

namespace {

// Images without a usable resolution are taken as scans at this one;
// Tesseract's own guess (70 dpi) would spoil its line finding.
constexpr int kAssumedResolution = 300;

// A reading at least this sure (see ReadingQuality) is taken to be the right
// way up; upside-down readings of identity documents stay below 40.
constexpr double kSureReading = 60;

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

// A page whose zone shows its print larger or smaller than its stated
// resolution by more than this share is read again scaled to it: the
// readers place fields by distances on paper, and Tesseract reads small
// print better enlarged. Scaling stays within these bounds.
constexpr double kScaleTolerance = 0.2;
constexpr double kLeastScale = 0.5;
constexpr double kMostScale = 4.0;

// How long a page whose model is ready waits for zone lines already found
// (see waitForModelOrZone): a passport's zone is read within it, and a page
// that needs reading whole (a Turkish card's back) loses no more than it.
constexpr std::chrono::milliseconds kZoneGrace{50};

int resolutionOf(Pix *pix)
{
    const int dpi = pixGetXRes(pix);
    return dpi >= 70 && dpi <= 2400 ? dpi : kAssumedResolution;
}

// A profile name comes from the settings file: it names a file of the
// profile folder and must not lead out of it.
// Tesseract asks OpenMP for more threads than a desk computer has cores, and
// they spin against each other: a card took 540 ms instead of 260 ms on two
// cores (docs/PERFORMANCE.md). Dynamic adjustment lets OpenMP give only the
// cores that are free. Settings made in the environment are left alone.
void fitThreadsToFreeCores()
{
    if (!std::getenv("OMP_DYNAMIC") && !std::getenv("OMP_THREAD_LIMIT"))
        omp_set_dynamic(1);
}

bool isPlainName(const std::string &name)
{
    if (name.empty() || name.front() == '.')
        return false;
    for (const char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'))
            return false;
    return true;
}

bool fileExists(const std::string &path)
{
    FILE *file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    std::fclose(file);
    return true;
}

class LanguageSettings final : public OcrLanguageSettings
{
public:
    explicit LanguageSettings(TesseractEngine &engine) : m_engine(engine) {}
    bool setTextLanguage(const char *language) noexcept override
    {
        const std::string name = language ? language : "";
        if (name == "Turkish")
            m_engine.setLanguageCode("tur");
        else if (name == "English")
            m_engine.setLanguageCode("eng");
        else
            return m_engine.fail("Unknown language " + name);
        return true;
    }
    void release() noexcept override { delete this; }

private:
    TesseractEngine &m_engine;
};

double ScaleToStatedResolution(const ZoneReading &zone, int statedResolution)
{
    // The zone's characters stand a tenth of an inch apart on every
    // document: their pitch in pixels is the true resolution of the page.
    const ZoneLine &line = zone.lines.front();
    if (line.characters.size() < 2)
        return 1.0;
    const PixelRect &a = line.characters.front(), &b = line.characters.back();
    const double pitch =
        ((b.left + b.right) - (a.left + a.right)) / 2.0 / (line.characters.size() - 1);
    const double trueResolution = pitch * 10.0;
    if (trueResolution <= 0)
        return 1.0;
    const double factor = std::clamp(statedResolution / trueResolution, kLeastScale, kMostScale);
    return std::abs(factor - 1.0) > kScaleTolerance ? factor : 1.0;
}

// The page turned by `rotationCode` and levelled. A card laid askew on the
// glass, or photographed so, tilts its lines; the readers place fields by
// rows a few millimetres apart, so the words are given where they stand on
// the level page. A card on a desk, or one scanned without a true
// resolution, is then cut out and brought to its size at the stated
// resolution. A new image the caller destroys; null on failure.
Pix *LevelledAt(Pix *pix, int rotationCode)
{
    Pix *turned = TurnedByCode(pix, rotationCode);
    Pix *level = turned ? CardFinder::levelled(turned, false) : nullptr;
    pixDestroy(&turned);
    if (Pix *card = level ? CardFinder::normalised(level, resolutionOf(level)) : nullptr) {
        pixDestroy(&level);
        return card;
    }
    return level;
}

// Whether the text of a card cut out of a picture runs across it. An
// identity card prints its lines along its long side, which its cut-out
// shows plainly; the shapes of its print (TextRunsAcross) are misled by the
// lines of papers or a pattern on the desk left in the cut-out's corners.
// Only a cut-out near a square, a card lying diagonally, is judged by them.
bool CardTextRunsAcross(Pix *card)
{
    constexpr double kClearlyLong = 1.2;
    const double w = pixGetWidth(card), h = pixGetHeight(card);
    if (w >= kClearlyLong * h)
        return true;
    if (h >= kClearlyLong * w)
        return false;
    return TextRunsAcross(card, resolutionOf(card));
}

// The levelled page turned by the zone's tilt, half round when the zone
// reads upside down, and scaled by `factor` (keeping the page's stated
// resolution). A new image the caller destroys; null on failure.
Pix *PageAsZoneShows(Pix *level, double tilt, bool turnRound, double factor)
{
    Pix *better = tilt != 0 ? pixRotate(level, static_cast<float>(tilt * kRadiansPerDegree),
                                        L_ROTATE_AREA_MAP, L_BRING_IN_WHITE, 0, 0)
                            : pixClone(level);
    if (better && turnRound) {
        Pix *round = pixRotate180(nullptr, better);
        pixDestroy(&better);
        better = round;
    }
    if (better && factor != 1.0) {
        Pix *scaled = pixScale(better, static_cast<float>(factor), static_cast<float>(factor));
        pixDestroy(&better);
        better = scaled;
        if (better)
            pixSetResolution(better, resolutionOf(level), resolutionOf(level));
    }
    return better;
}

// The rotation code of the same page turned half round more.
int HalfRoundFrom(int rotationCode)
{
    return 3 - rotationCode;
}

void ScaleZone(ZoneReading &zone, double factor)
{
    auto scale = [factor](PixelRect &r) {
        r = PixelRect{static_cast<int>(r.left * factor), static_cast<int>(r.top * factor),
                      static_cast<int>(r.right * factor), static_cast<int>(r.bottom * factor)};
    };
    for (ZoneLine &line : zone.lines) {
        scale(line.box);
        for (PixelRect &r : line.characters)
            scale(r);
    }
}

// A cheap fingerprint of a page's pixels, to know it when it comes again.
std::uint64_t FingerprintOf(Pix *pix)
{
    std::uint64_t hash = 1469598103934665603ULL;
    const l_uint32 *data = pixGetData(pix);
    const std::size_t words = std::size_t(pixGetWpl(pix)) * pixGetHeight(pix);
    for (std::size_t i = 0; i < words; i += 7)
        hash = (hash ^ data[i]) * 1099511628211ULL;
    return hash ^ (std::uint64_t(pixGetWidth(pix)) << 32) ^ pixGetHeight(pix);
}

// What the page gives when its zone alone was read: the zone's lines.
PageReading ZoneOnlyReading(const std::vector<ZoneLine> &lines)
{
    PageReading reading;
    AddZoneLines(lines, reading.layout, reading.text);
    for (const ZoneLine &line : lines)
        reading.zoneDoubts += line.doubts + "\n";
    reading.pageRead = false;
    reading.quality = 100;
    return reading;
}

int CurrentYear()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

} // namespace

TesseractEngine::TesseractEngine(std::string pluginFolder) : m_pluginFolder(std::move(pluginFolder))
{
    // Leptonica would print every unreadable file to stderr; the caller gets
    // the error through lastError() instead.
    setMsgSeverity(L_SEVERITY_NONE);
}

TesseractEngine::~TesseractEngine() = default;

bool TesseractEngine::fail(const std::string &text)
{
    m_lastError = text;
    return false;
}

void TesseractEngine::setApplicationTitle(const char *title) noexcept
{
    m_title = title ? title : "";
}

OcrLanguageSettings *TesseractEngine::createLanguageSettings() noexcept
{
    try {
        return new LanguageSettings(*this);
    } catch (...) {
        fail("Out of memory");
        return nullptr;
    }
}

bool TesseractEngine::beginLogging(const char *path, bool append) noexcept
{
    m_logPath = path ? path : "";
    if (!append) {
        FILE *file = std::fopen(m_logPath.c_str(), "w");
        if (!file)
            return fail("Can't write the log file " + m_logPath);
        std::fclose(file);
    }
    if (m_api)
        startLog(*m_api);
    return true;
}

void TesseractEngine::startLog(tesseract::TessBaseAPI &api)
{
    // Tesseract's debug output goes to the file named by this global
    // variable; the time taken per line tells an administrator what is slow.
    api.SetVariable("debug_file", m_logPath.c_str());
    api.SetVariable("tessedit_timing_debug", "1");
}

bool TesseractEngine::loadProfile(const char *name) noexcept
{
    const std::string profile = name ? name : "";
    if (!isPlainName(profile))
        return fail("Invalid profile name \"" + profile + "\"");
    const std::string path = m_pluginFolder + "/ocr-profiles/" + profile;
    if (!fileExists(path))
        return fail("Profile \"" + profile + "\" not found in " + m_pluginFolder + "/ocr-profiles");
    m_profilePath = path;
    // Before the first page the model is loaded while the page's zone is
    // read, and waited for only where the page is read: a zone that stands
    // for its page needs no model.
    if (!m_api || (m_warming.valid() && m_warmingLanguage == m_language))
        return loadZoneModel();
    return ensureStarted();
}

void TesseractEngine::setLanguageCode(std::string code)
{
    m_language = std::move(code);
}

void TesseractEngine::startWarming()
{
    // Not before a page is ready to be read: a command's start (libraries,
    // the image's decoding, grey copy, levelling) has the processor to
    // itself, and on two cores the model's load runs beside the zone reader.
    if (m_api || m_warming.valid())
        return;
    m_warmingLanguage = m_language;
    m_warming = std::async(std::launch::async, [language = m_language] {
        auto api = std::make_unique<tesseract::TessBaseAPI>();
        if (api->Init(nullptr, language.c_str(), tesseract::OEM_LSTM_ONLY) != 0)
            api.reset();
        return api;
    });
}

bool TesseractEngine::preparing() const noexcept
{
    using namespace std::chrono_literals;
    return m_warming.valid() && m_warming.wait_for(0s) != std::future_status::ready;
}

bool TesseractEngine::loadZoneModel()
{
    if (m_zoneModel.isLoaded())
        return true;
    const std::string path = m_pluginFolder + "/ocr-models/" + ZoneGlyphModel::kFileName;
    return m_zoneModel.load(path) || fail(m_zoneModel.error());
}

void TesseractEngine::takeWarmModel()
{
    std::unique_ptr<tesseract::TessBaseAPI> warm = m_warming.get();
    // A model that failed to load is started again below, which reports why.
    if (!warm || m_api || m_warmingLanguage != m_language)
        return;
    m_api = std::move(warm);
    m_startedLanguage = m_language;
    m_startedProfile.clear();
    if (!m_logPath.empty())
        startLog(*m_api);
}

bool TesseractEngine::ensureStarted()
{
    if (!loadZoneModel())
        return false;
    // The first model is started as every first model is, whichever read
    // needs it first.
    startWarming();
    if (m_warming.valid())
        takeWarmModel();
    if (m_api && m_startedLanguage == m_language && m_startedProfile == m_profilePath)
        return true;
    if (m_api && m_startedLanguage == m_language && m_startedProfile.empty()) {
        // The model loaded without a profile takes the profile's settings;
        // its one start-up setting, the LSTM engine, it was started with.
        m_api->ReadConfigFile(m_profilePath.c_str());
        m_startedProfile = m_profilePath;
        return true;
    }
    try {
        m_api = std::make_unique<tesseract::TessBaseAPI>();
        std::string config = m_profilePath;
        char *configs[] = {config.data()};
        const int count = config.empty() ? 0 : 1;
        if (m_api->Init(nullptr, m_language.c_str(), tesseract::OEM_DEFAULT, configs, count,
                        nullptr, nullptr, false) != 0) {
            m_api.reset();
            return fail("Tesseract can't start with the language data \"" + m_language +
                        "\" (is the package tesseract-ocr-" + m_language + " installed?)");
        }
        if (!m_logPath.empty())
            startLog(*m_api);
        m_startedLanguage = m_language;
        m_startedProfile = m_profilePath;
        return true;
    } catch (const std::exception &e) {
        m_api.reset();
        return fail(std::string("Tesseract can't start: ") + e.what());
    }
}

OcrDocument *TesseractEngine::openImageDocument(const char *path) noexcept
{
    const std::string file = path ? path : "";
    try {
        std::unique_ptr<TesseractDocument> document = TesseractDocument::open(*this, file);
        if (!document) {
            fail("Can't open the image file " + file);
            return nullptr;
        }
        return document.release();
    } catch (const std::exception &e) {
        fail("Can't open the image file " + file + ": " + e.what());
        return nullptr;
    }
}

bool TesseractEngine::recognise(Pix *pix, PageReading &reading)
{
    // A page read as it lies: its zone is read beside it all the same.
    std::future<ZoneReading> zone = std::async(
        std::launch::async, [this, pix] { return ZoneTextReader(m_zoneModel).read(pix); });
    const bool read = recognise(pix, reading, [&zone] {
        ZoneReading z = zone.get();
        return z.upsideDown ? std::vector<ZoneLine>() : z.lines;
    });
    if (zone.valid())
        zone.wait();
    return read;
}

bool TesseractEngine::recognise(Pix *pix, PageReading &reading, const ZoneSource &zoneSource,
                                const std::atomic<bool> *stop)
{
    if (!ensureStarted())
        return false;
    fitThreadsToFreeCores();
    m_api->SetImage(pix);
    m_api->SetSourceResolution(resolutionOf(pix));
    tesseract::ETEXT_DESC monitor;
    monitor.cancel = [](void *flag, int) {
        return static_cast<const std::atomic<bool> *>(flag)->load();
    };
    monitor.cancel_this = const_cast<std::atomic<bool> *>(stop);
    const int status = m_api->Recognize(stop ? &monitor : nullptr);
    if (stop && stop->load()) {
        // The zone stands for the page; what Tesseract read so far is dropped.
        m_api->Clear();
        reading.pageRead = false;
        return true;
    }
    if (status != 0) {
        m_api->Clear();
        return fail("Tesseract could not recognise the image");
    }
    std::unique_ptr<char[]> utf8(m_api->GetUTF8Text());
    reading.text = utf8 ? utf8.get() : "";
    std::unique_ptr<tesseract::ResultIterator> iterator(m_api->GetIterator());
    std::vector<ZoneLine> zone;
    if (iterator) {
        zone = zoneSource ? zoneSource() : std::vector<ZoneLine>();
        // The zone lines as the zone reader read them replace whatever the
        // page's reading made of them: pieces of lines, runs of "<<<" as
        // words of their own. A zone keeps a clear margin, so a mark within
        // two characters of a line's ends ("|" of a sticker's edge) is no
        // word of the page either.
        ReadLayout(*iterator, reading.layout, [&zone](const OcrCharParams &word) {
            return std::any_of(zone.begin(), zone.end(), [&word](const ZoneLine &line) {
                const int slack = (line.box.bottom - line.box.top) / 2;
                const PixelRect around{line.box.left - 4 * slack, line.box.top - slack,
                                       line.box.right + 4 * slack, line.box.bottom + slack};
                return around.contains((word.left + word.right) / 2, (word.top + word.bottom) / 2);
            });
        });
        AddZoneLines(zone, reading.layout, reading.text);
        reading.zoneDoubts.clear();
        for (const ZoneLine &line : zone)
            reading.zoneDoubts += line.doubts + "\n";
        // The Turkish model knows no "+" and reads it as "*", which no
        // identity document prints; blood groups ("A Rh+") need the "+".
        if (m_startedLanguage == "tur") {
            reading.layout.replaceCharacter('*', '+');
            std::replace(reading.text.begin(), reading.text.end(), '*', '+');
        }
        reading.quality = ReadingQuality(*iterator);
    }
    iterator.reset();
    std::vector<std::string> zoneText;
    for (const ZoneLine &line : zone)
        zoneText.push_back(line.text);
    if (m_startedLanguage == "tur" && TurkishMarks::pageMayCarryTurkishNames(zoneText))
        restoreTurkishMarks(reading);
    m_api->Clear();
    return true;
}

void TesseractEngine::restoreTurkishMarks(PageReading &reading)
{
    // Read on the page, a name in capitals may lose its marks ("GÖKHAN" as
    // "GOKHAN"); read alone, as one line, it keeps them. Only a few words
    // are read again, so a page of capitals costs little more.
    constexpr int kMostWords = 24;
    int left = kMostWords;
    const tesseract::PageSegMode pageMode = m_api->GetPageSegMode();
    m_api->SetPageSegMode(tesseract::PSM_SINGLE_LINE);
    reading.layout.mendWords([&](std::string &text, const OcrCharParams &box) {
        if (left <= 0 || !TurkishMarks::mayHaveLostMarks(text))
            return;
        --left;
        const int pad = (box.bottom - box.top) / 2;
        m_api->SetRectangle(std::max(0, box.left - pad), std::max(0, box.top - pad),
                            box.right - box.left + 2 * pad, box.bottom - box.top + 2 * pad);
        std::unique_ptr<char[]> alone(m_api->GetUTF8Text());
        const std::string restored = TurkishMarks::restore(text, alone ? alone.get() : "");
        if (restored == text)
            return;
        // The plain text gets the same word back, where it stands first.
        const std::size_t at = reading.text.find(text);
        if (at != std::string::npos)
            reading.text.replace(at, text.size(), restored);
        text = restored;
    });
    m_api->SetPageSegMode(pageMode);
}

bool TesseractEngine::readTurned(Pix *pix, int rotationCode, PageReading &reading,
                                 ZoneReading &zone, const ZoneReading *known)
{
    // Tesseract's model is waited for only where the page is read.
    if (!loadZoneModel())
        return false;
    Pix *level = LevelledAt(pix, rotationCode);
    if (!level)
        return fail("Can't turn and level the page");
    // The zone is read on the other core while Tesseract reads the page; a
    // zone that stands for the page ends Tesseract's reading early.
    std::atomic<bool> zoneOnly{false}, zoneLikely{false};
    std::future<ZoneReading> early =
        known ? std::async(std::launch::deferred, [zone = *known] { return zone; })
              : std::async(std::launch::async, [this, level, &zoneOnly, &zoneLikely] {
                    ZoneTextReader reader(m_zoneModel);
                    reader.signalLikelyZone(&zoneLikely);
                    ZoneReading z = reader.read(level);
                    zoneOnly = zoneSuffices(z, level);
                    return z;
                });
    bool zoneTaken = false;
    // While Tesseract's model still loads, the zone may come first; one that
    // stands for the page spares the page reading, layout analysis and all.
    if (!known) {
        startWarming();
        waitForModelOrZone(early, zoneLikely);
    }
    bool read = zoneOnly || recognise(
                                level, reading,
                                [&] {
                                    zone = early.get();
                                    zoneTaken = true;
                                    return zone.upsideDown ? std::vector<ZoneLine>() : zone.lines;
                                },
                                &zoneOnly);
    if (!zoneTaken)
        zone = early.get();
    // Tesseract may have finished first; the zone stands for the page all
    // the same, so that what a page gives does not hang on timing.
    if (zoneOnly)
        m_zoneOnlyPage = FingerprintOf(level);
    if (read && zone.found()) {
        // The zone tells how the page should lie and how large its print
        // is: read again the right way up and at the stated resolution. A
        // zone that stood for its page needs only its own lines moved so.
        const bool turnRound = zone.upsideDown;
        if (turnRound)
            TurnZoneHalfRound(zone, pixGetWidth(level), pixGetHeight(level));
        const double factor = ScaleToStatedResolution(zone, resolutionOf(level));
        if (factor != 1.0)
            ScaleZone(zone, factor);
        if (zoneOnly)
            reading = ZoneOnlyReading(zone.lines);
        else if (turnRound || factor != 1.0 || zone.tilt != 0) {
            Pix *better = PageAsZoneShows(level, zone.tilt, turnRound, factor);
            PageReading again;
            read = better ? recognise(better, again, [&zone] { return zone.lines; })
                          : fail("Can't turn the page");
            if (read)
                reading = std::move(again);
            pixDestroy(&better);
        }
    }
    pixDestroy(&level);
    return read;
}

bool TesseractEngine::readUpright(Pix *pix, int &rotationCode, PageReading &reading)
{
    // A card on a desk is read cut out: the desk's clutter would mislead the
    // judgement of which way the lines run, and fill the reading with specks.
    Pix *card = CardFinder::cutOut(pix);
    if (!card)
        return readUprightPage(pix, rotationCode, reading);
    bool zoneRead = false;
    const bool read = readUprightPage(card, rotationCode, reading, &zoneRead, true);
    pixDestroy(&card);
    if (!read || zoneRead)
        return read;
    // A passport page on a desk is cut out like a card, but the cut can
    // lose its zone (a page turned a few degrees whose skew the close cut
    // no longer shows). A zone the whole page shows means a page to read
    // whole; only the zone is looked for, so a card pays little for this.
    for (const int code : {0, 1}) {
        if (zoneAt(pix, code).found())
            return readUprightPage(pix, rotationCode, reading);
    }
    return read;
}

bool TesseractEngine::readUprightPage(Pix *pix, int &rotationCode, PageReading &reading,
                                      bool *zoneRead, bool cardCut)
{
    // A zone settles which way up the page is: it reads with its check
    // digits holding only the right way up. Without one, the page is read
    // the likelier way up, judged by the direction its lines run (Tesseract's
    // own orientation detector takes rows of "<<<" for another script and
    // upright cards for upside down ones); only a reading Tesseract is unsure
    // of is tried again the other way round, and the surer reading is kept.
    const bool across = cardCut ? CardTextRunsAcross(pix) : TextRunsAcross(pix, resolutionOf(pix));
    const int likely = across ? 0 : 1;
    ZoneReading zone;
    if (!readTurned(pix, likely, reading, zone))
        return false;
    rotationCode = zone.found() && zone.upsideDown ? HalfRoundFrom(likely) : likely;
    if (zoneRead)
        *zoneRead = zone.found();
    if (zone.found() || reading.quality >= kSureReading)
        return true;
    // Unsure, and no zone: a photographed page may have misled the line
    // direction; a zone found a quarter turn away settles it.
    const int across90 = across ? 1 : 0;
    if (const ZoneReading found = zoneAt(pix, across90); found.found()) {
        PageReading turned;
        ZoneReading turnedZone;
        if (!readTurned(pix, across90, turned, turnedZone, &found))
            return false;
        if (turnedZone.found()) {
            if (zoneRead)
                *zoneRead = true;
            reading = std::move(turned);
            rotationCode = turnedZone.upsideDown ? HalfRoundFrom(across90) : across90;
            return true;
        }
    }
    const int other = HalfRoundFrom(likely);
    PageReading second;
    ZoneReading secondZone;
    if (!readTurned(pix, other, second, secondZone))
        return false;
    if (secondZone.found() || second.quality > reading.quality) {
        if (zoneRead)
            *zoneRead = secondZone.found();
        reading = std::move(second);
        rotationCode = secondZone.found() && secondZone.upsideDown ? likely : other;
    }
    return true;
}

void TesseractEngine::waitForModelOrZone(const std::future<ZoneReading> &zone,
                                         const std::atomic<bool> &zoneLikely) const
{
    using namespace std::chrono_literals;
    while (m_warming.valid() && m_warming.wait_for(0s) != std::future_status::ready)
        if (zone.wait_for(2ms) == std::future_status::ready)
            return;
    // The model came while the zone was being read. Tesseract's layout
    // analysis, which no stop request ends, would take the processor from
    // zone lines already found, which may well stand for their page (30-70
    // ms of a command's read); the page's reading waits a little for them.
    if (zoneLikely)
        zone.wait_for(kZoneGrace);
}

bool TesseractEngine::zoneSuffices(const ZoneReading &zone, Pix *page)
{
    return ZoneSpeaksForPage(zone, CurrentYear()) && FingerprintOf(page) != m_zoneOnlyPage;
}

ZoneReading TesseractEngine::zoneAt(Pix *pix, int rotationCode) const
{
    Pix *level = LevelledAt(pix, rotationCode);
    if (!level)
        return {};
    ZoneReading zone = ZoneTextReader(m_zoneModel).read(level);
    pixDestroy(&level);
    return zone;
}
