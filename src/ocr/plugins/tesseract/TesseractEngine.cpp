#include "TesseractEngine.h"

#include "PageOrientation.h"
#include "PageReading.h"
#include "ResultReader.h"
#include "TesseractDocument.h"
#include "ZoneLineReader.h"

#include <leptonica/allheaders.h>
#include <omp.h>
#include <tesseract/baseapi.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>

namespace {

// Images without a usable resolution are taken as scans at this one;
// Tesseract's own guess (70 dpi) would spoil its line finding.
constexpr int kAssumedResolution = 300;

// A reading at least this sure (see ReadingQuality) is taken to be the right
// way up; upside-down readings of identity documents stay below 40.
constexpr double kSureReading = 60;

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
    return ensureStarted();
}

void TesseractEngine::setLanguageCode(std::string code)
{
    m_language = std::move(code);
    if (m_api || m_warming.valid())
        return;
    m_warmingLanguage = m_language;
    // The page's model is needed first; the zone model waits for it, so that
    // on a two-core desk computer the two do not halve each other's speed
    // while the image is being prepared. The zone is read beside the page,
    // which leaves its model time enough to load.
    auto loaded = std::make_shared<std::promise<void>>();
    std::shared_future<void> pageModelLoaded = loaded->get_future().share();
    m_warming = std::async(std::launch::async, [language = m_language, loaded] {
        auto api = std::make_unique<tesseract::TessBaseAPI>();
        if (api->Init(nullptr, language.c_str(), tesseract::OEM_LSTM_ONLY) != 0)
            api.reset();
        loaded->set_value();
        return api;
    });
    if (!m_zoneReader)
        m_zoneReader = std::make_unique<ZoneLineReader>(pageModelLoaded);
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
        if (!m_zoneReader)
            m_zoneReader = std::make_unique<ZoneLineReader>();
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
    return recognise(pix, reading, nullptr);
}

bool TesseractEngine::recognise(Pix *pix, PageReading &reading,
                                std::future<std::vector<ZoneLine>> *early)
{
    if (!ensureStarted())
        return false;
    fitThreadsToFreeCores();
    m_api->SetImage(pix);
    m_api->SetSourceResolution(resolutionOf(pix));
    if (m_api->Recognize(nullptr) != 0) {
        m_api->Clear();
        return fail("Tesseract could not recognise the image");
    }
    std::unique_ptr<char[]> utf8(m_api->GetUTF8Text());
    reading.text = utf8 ? utf8.get() : "";
    std::unique_ptr<tesseract::ResultIterator> iterator(m_api->GetIterator());
    if (iterator) {
        const std::vector<ZoneLine> zone = readZone(pix, *iterator, early);
        // The zone lines as read again replace whatever the page's reading
        // made of them: pieces of lines, runs of "<<<" as words of their own.
        ReadLayout(*iterator, reading.layout, [&zone](const OcrCharParams &word) {
            return std::any_of(zone.begin(), zone.end(), [&word](const ZoneLine &line) {
                return line.box.contains((word.left + word.right) / 2,
                                         (word.top + word.bottom) / 2);
            });
        });
        AddZoneLines(zone, reading.layout, reading.text);
        // The Turkish model knows no "+" and reads it as "*", which no
        // identity document prints; blood groups ("A Rh+") need the "+".
        if (m_startedLanguage == "tur") {
            reading.layout.replaceCharacter('*', '+');
            std::replace(reading.text.begin(), reading.text.end(), '*', '+');
        }
        reading.quality = ReadingQuality(*iterator);
    }
    m_api->Clear();
    return true;
}

std::vector<ZoneLine> TesseractEngine::readZone(Pix *pix, tesseract::ResultIterator &iterator,
                                                std::future<std::vector<ZoneLine>> *early)
{
    std::vector<ZoneLine> lines = early && early->valid() ? early->get() : std::vector<ZoneLine>();
    const PixelRect band = FindZoneBand(iterator, pixGetWidth(pix), pixGetHeight(pix));
    if (band.isEmpty())
        return {};
    // Shapes alone may take a table of figures for a zone; only lines where
    // the reading saw zone text count.
    std::erase_if(lines, [&band](const ZoneLine &line) {
        return !band.contains((line.box.left + line.box.right) / 2,
                              (line.box.top + line.box.bottom) / 2);
    });
    if (lines.empty())
        lines = m_zoneReader->read(pix, band, resolutionOf(pix));
    // A line's box also takes in what the page's reading put just above or
    // below it, and the whole band's width.
    for (ZoneLine &line : lines) {
        const int slack = (line.box.bottom - line.box.top) / 2;
        line.box = PixelRect{band.left, line.box.top - slack, band.right, line.box.bottom + slack};
    }
    return lines;
}

bool TesseractEngine::recogniseTurned(Pix *pix, int rotationCode, PageReading &reading)
{
    if (!ensureStarted())
        return false;
    Pix *turned = TurnedByCode(pix, rotationCode);
    if (!turned)
        return fail("Can't turn the page");
    // A card laid a little askew on the glass tilts its lines; the readers
    // place fields by rows a few millimetres apart, so the page is levelled
    // first and the words are given where they stand on the level page.
    Pix *level = pixDeskew(turned, 0);
    pixDestroy(&turned);
    if (!level)
        return fail("Can't level the page");
    // The zone, when the page's shapes show one, is read on the other core
    // while Tesseract reads the page; it is waited for before the page goes.
    const int resolution = resolutionOf(level);
    std::future<std::vector<ZoneLine>> early = std::async(
        std::launch::async, [this, level, resolution] {
            return m_zoneReader->readBandOfShapes(level, resolution);
        });
    const bool read = recognise(level, reading, &early);
    if (early.valid())
        early.wait();
    pixDestroy(&level);
    return read;
}

bool TesseractEngine::readUpright(Pix *pix, int &rotationCode, PageReading &reading)
{
    // Tesseract's own orientation detector takes rows of "<<<" for another
    // script and upright cards for upside down ones, and costs a pass of its
    // own. The page is read instead the likelier way up, judged by the
    // direction its lines run; only a reading Tesseract is unsure of is
    // tried again the other way round, and the surer reading is kept.
    const bool across = TextRunsAcross(pix, resolutionOf(pix));
    const int likely = across ? 0 : 1;
    const int other = across ? 3 : 2;
    if (!recogniseTurned(pix, likely, reading))
        return false;
    rotationCode = likely;
    if (reading.quality >= kSureReading)
        return true;
    PageReading second;
    if (!recogniseTurned(pix, other, second))
        return false;
    if (second.quality > reading.quality) {
        reading = std::move(second);
        rotationCode = other;
    }
    return true;
}
