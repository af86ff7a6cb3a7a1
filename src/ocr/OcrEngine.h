#pragma once

// The OCR engine interface. The engine lives in a plugin (a shared library
// loaded at run time by EngineLoader); this header is all the program and the
// plugin share. It uses only the standard library, so the plugin needs no Qt.
//
// Nothing here throws: every operation that can fail returns false or null,
// and OcrEngine::lastError() then describes the failure. Exceptions never
// cross the library boundary.
//
// Objects returned by a document (pages, layouts, blocks, paragraphs) belong
// to the document and stay valid until OcrDocument::close().
//
// Texts are UTF-8. Character positions within a paragraph count UTF-16 code
// units, as the word list measures word lengths.

#include <cstdint>
#include <string>

/// The rectangle of one character, in pixels of the image file.
struct OcrCharParams {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// A paragraph: its words and the rectangle of each of its characters.
class OcrParagraph
{
public:
    virtual int wordCount() const noexcept = 0;
    virtual std::string wordText(int word) const noexcept = 0;
    /// Position of the word's first character in the paragraph.
    virtual int firstCharPosition(int word) const noexcept = 0;
    /// Fills `params` with the character at `position`; false (and `params`
    /// untouched) when the position has no character.
    virtual bool getCharParams(int position, OcrCharParams &params) const noexcept = 0;
    /// How sure the engine is of the word, 0 to 100; -1 when it cannot tell.
    virtual int wordConfidence(int /*word*/) const noexcept { return -1; }

protected:
    ~OcrParagraph() = default;
};

/// A block of text: its paragraphs in reading order.
class OcrTextBlock
{
public:
    virtual int paragraphCount() const noexcept = 0;
    virtual const OcrParagraph *paragraph(int index) const noexcept = 0;

protected:
    ~OcrTextBlock() = default;
};

/// A table: its cells in order, each a block of text.
class OcrTableBlock
{
public:
    virtual int cellCount() const noexcept = 0;
    virtual const OcrTextBlock *cell(int index) const noexcept = 0;

protected:
    ~OcrTableBlock() = default;
};

/// One block of a page's layout.
class OcrBlock
{
public:
    enum Kind { Text = 0, Picture = 1, Table = 2, Other = 3 };

    virtual int kind() const noexcept = 0;
    /// The block as text; null unless kind() is Text.
    virtual const OcrTextBlock *asTextBlock() const noexcept = 0;
    /// The block as table; null unless kind() is Table.
    virtual const OcrTableBlock *asTableBlock() const noexcept = 0;

protected:
    ~OcrBlock() = default;
};

/// The blocks found on a page, in the engine's order.
class OcrLayout
{
public:
    virtual int blockCount() const noexcept = 0;
    virtual const OcrBlock *block(int index) const noexcept = 0;

protected:
    ~OcrLayout() = default;
};

/// One page of a document.
class OcrPage
{
public:
    /// Detects how the page lies, before processing. True with the rotation
    /// code (0 upright, 1 and 2 the quarter turns, 3 upside down; see
    /// TurnUpright in WordExtraction.h) when the engine could tell; false
    /// when it could not, which is no error.
    virtual bool detectOrientation(int &rotationCode) noexcept = 0;
    /// The layout found by OcrDocument::process(); null before.
    virtual const OcrLayout *layout() const noexcept = 0;
    /// The characters of the page's machine-readable zone that the engine
    /// is unsure of and no check digit confirms: one line per zone line, top
    /// to bottom, each as long as its zone line, " " where the reading is
    /// sure and else the character that fits nearly as well. Empty when no
    /// zone was read or the engine cannot tell.
    virtual std::string zoneDoubts() const noexcept { return {}; }
    /// False when the engine read only the page's machine-readable zone,
    /// which stood for the whole page (every check digit holding, nothing in
    /// doubt): the words are then the zone's lines alone.
    virtual bool pageRead() const noexcept { return true; }

protected:
    ~OcrPage() = default;
};

/// An opened image file.
class OcrDocument
{
public:
    virtual int pageCount() const noexcept = 0;
    virtual OcrPage *page(int index) noexcept = 0;
    /// Recognises every page with the loaded profile and language.
    virtual bool process() noexcept = 0;
    /// The recognised text of all pages.
    virtual std::string plainText() const noexcept = 0;
    /// Frees the document and everything it returned.
    virtual void close() noexcept = 0;

protected:
    ~OcrDocument() = default;
};

/// Language settings; the engine recognises in the language set last.
class OcrLanguageSettings
{
public:
    /// "Turkish", "English". False for a language the engine does not know.
    virtual bool setTextLanguage(const char *language) noexcept = 0;
    /// Frees the settings object.
    virtual void release() noexcept = 0;

protected:
    ~OcrLanguageSettings() = default;
};

/// The engine: one object per loaded plugin.
class OcrEngine
{
public:
    /// The last failure's description (empty when there was none).
    virtual std::string lastError() const = 0;

    virtual void setParentWindow(std::uint64_t windowId) noexcept = 0;
    virtual void setApplicationTitle(const char *title) noexcept = 0;
    virtual OcrLanguageSettings *createLanguageSettings() noexcept = 0;
    /// Writes the engine's own log into `path` (truncated unless `append`).
    virtual bool beginLogging(const char *path, bool append) noexcept = 0;
    /// Loads a profile by name: it governs all later processing until another
    /// is loaded. A name is a plain file name, never a path.
    virtual bool loadProfile(const char *name) noexcept = 0;
    /// Opens an image file (TIFF, JPEG, PNG, multi-page TIFF); null on failure.
    virtual OcrDocument *openImageDocument(const char *path) noexcept = 0;
    /// A character object with the engine's initial values.
    virtual OcrCharParams createCharParams() const noexcept = 0;

protected:
    ~OcrEngine() = default;
};

// The plugin's exports, with C linkage: the first two required.
extern "C" {
/// Creates (or returns) the engine; null on failure with *errorText set to a
/// description owned by the plugin, or left null when there is none.
using GetEngineObjectFunction = OcrEngine *(*)(const char **errorText);
/// Frees the engine; 0 on success.
using DeinitializeEngineFunction = int (*)();
/// Optional: non-zero while the engine still prepares, in the background,
/// something no reading has needed yet (a model loading ahead of the first
/// page that needs it). Unloading waits for that work; a process that ends
/// anyway may leave without unloading. An export, not a member of the
/// engine, so that a plugin built before it is still called safely.
using EngineIsPreparingFunction = int (*)();
}

/// The plugin's file name, as built and installed.
inline constexpr const char *kOcrPluginFileName = "vesikon-ocr-tesseract.so";
