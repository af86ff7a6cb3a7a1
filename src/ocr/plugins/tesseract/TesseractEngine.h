#pragma once

#include "ocr/OcrEngine.h"
#include "ocr/plugins/tesseract/ZoneGlyphModel.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

struct Pix;
struct PageReading;
struct ZoneLine;
struct ZoneReading;
namespace tesseract {
class ResultIterator;
class TessBaseAPI;
} // namespace tesseract

/// The engine of the plugin: Tesseract 5 with Leptonica reading the images.
/// A profile is a Tesseract config file in the plugin's "ocr-profiles" folder;
/// Tesseract starts again only when the profile or the language changes.
class TesseractEngine final : public OcrEngine
{
public:
    explicit TesseractEngine(std::string pluginFolder);
    ~TesseractEngine();

    std::string lastError() const override { return m_lastError; }
    void setParentWindow(std::uint64_t windowId) noexcept override { m_parentWindow = windowId; }
    void setApplicationTitle(const char *title) noexcept override;
    OcrLanguageSettings *createLanguageSettings() noexcept override;
    bool beginLogging(const char *path, bool append) noexcept override;
    bool loadProfile(const char *name) noexcept override;
    OcrDocument *openImageDocument(const char *path) noexcept override;
    OcrCharParams createCharParams() const noexcept override { return OcrCharParams{}; }
    bool preparing() const noexcept;

    /// Used by the language settings: "tur", "eng".
    void setLanguageCode(std::string code);
    /// Used by the pages: recognition of one image as it lies.
    bool recognise(Pix *pix, PageReading &reading);
    /// Reads the page the right way up: the rotation code that brings it
    /// upright and what was read on the page so turned (coordinates of the
    /// turned image). False when recognition failed.
    bool readUpright(Pix *pix, int &rotationCode, PageReading &reading);
    bool fail(const std::string &text);

private:
    /// Gives the zone lines of the page being read, once Tesseract has read
    /// the page; they replace what Tesseract made of them.
    using ZoneSource = std::function<std::vector<ZoneLine>()>;

    bool ensureStarted();
    /// Starts loading the model in the background when there is none yet.
    void startWarming();
    bool loadZoneModel();
    void takeWarmModel();
    /// `stop`, when given and set while Tesseract reads, ends the reading
    /// early: the zone alone will do.
    bool recognise(Pix *pix, PageReading &reading, const ZoneSource &zone,
                   const std::atomic<bool> *stop = nullptr);
    /// True when `zone` may stand for the whole page (ZoneSpeaksForPage),
    /// unless this very page was read from its zone alone last time: the
    /// clerk asked to read it again ("Tekrar Oku"), whole.
    bool zoneSuffices(const ZoneReading &zone, Pix *page);
    /// Returns once Tesseract's model has loaded or `zone` has been read;
    /// when the model comes first while `zoneLikely` is set (the zone
    /// reader has lines to read), a little longer for the zone.
    void waitForModelOrZone(const std::future<ZoneReading> &zone,
                            const std::atomic<bool> &zoneLikely) const;
    /// Names in capitals read again alone, for the marks the page lost.
    void restoreTurkishMarks(PageReading &reading);
    /// The zone of the page turned by `rotationCode` and levelled.
    ZoneReading zoneAt(Pix *pix, int rotationCode) const;
    /// `cardCut`: `pix` is a card cut out of a larger picture.
    bool readUprightPage(Pix *pix, int &rotationCode, PageReading &reading,
                         bool *zoneRead = nullptr, bool cardCut = false);
    /// The page read at `rotationCode` and levelled; the zone read beside it,
    /// unless `known` gives it already.
    bool readTurned(Pix *pix, int rotationCode, PageReading &reading, ZoneReading &zone,
                    const ZoneReading *known = nullptr);
    void startLog(tesseract::TessBaseAPI &api);

    std::string m_pluginFolder;
    std::string m_language = "tur";
    std::string m_profilePath;
    std::string m_startedLanguage;
    std::string m_startedProfile;
    std::string m_logPath;
    std::string m_title;
    std::uint64_t m_parentWindow = 0;
    std::string m_lastError;
    std::unique_ptr<tesseract::TessBaseAPI> m_api;
    ZoneGlyphModel m_zoneModel;
    // A model loading without a profile, for m_warmingLanguage.
    std::future<std::unique_ptr<tesseract::TessBaseAPI>> m_warming;
    std::string m_warmingLanguage;
    // A fingerprint of the last page read from its zone alone.
    std::uint64_t m_zoneOnlyPage = 0;
};
