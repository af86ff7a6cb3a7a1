#pragma once

#include "ocr/OcrEngine.h"
#include "ocr/plugins/tesseract/PageReading.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct Pix;
class TesseractEngine;

/// One page: its image and, once processed, what was recognised on it.
class TesseractPage final : public OcrPage
{
public:
    TesseractPage(TesseractEngine &engine, Pix *pix) : m_engine(engine), m_pix(pix) {}
    ~TesseractPage();
    TesseractPage(const TesseractPage &) = delete;
    TesseractPage &operator=(const TesseractPage &) = delete;

    bool detectOrientation(int &rotationCode) noexcept override;
    const OcrLayout *layout() const noexcept override
    {
        return m_processed && m_reading ? &m_reading->layout : nullptr;
    }

    std::string zoneDoubts() const noexcept override
    {
        return m_processed && m_reading ? m_reading->zoneDoubts : std::string();
    }

    bool pageRead() const noexcept override { return !m_reading || m_reading->pageRead; }

    bool process(std::string &text);

private:
    TesseractEngine &m_engine;
    Pix *m_pix;
    // Filled by detectOrientation(), which reads the page to tell how it
    // lies, or else by process(); the layout is shown only once processed.
    std::optional<PageReading> m_reading;
    bool m_processed = false;
};

/// An image file opened by Leptonica: one page, or each page of a multi-page TIFF.
class TesseractDocument final : public OcrDocument
{
public:
    /// Null when the file cannot be read as an image.
    static std::unique_ptr<TesseractDocument> open(TesseractEngine &engine,
                                                   const std::string &path);

    int pageCount() const noexcept override { return static_cast<int>(m_pages.size()); }
    OcrPage *page(int index) noexcept override;
    bool process() noexcept override;
    std::string plainText() const noexcept override { return m_text; }
    void close() noexcept override { delete this; }

private:
    explicit TesseractDocument(TesseractEngine &engine) : m_engine(engine) {}

    TesseractEngine &m_engine;
    std::vector<std::unique_ptr<TesseractPage>> m_pages;
    std::string m_text;
};
