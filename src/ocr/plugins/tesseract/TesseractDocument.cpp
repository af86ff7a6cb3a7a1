#include "ocr/plugins/tesseract/TesseractDocument.h"

#include "ocr/plugins/tesseract/TesseractEngine.h"

#include <leptonica/allheaders.h>

TesseractPage::~TesseractPage()
{
    pixDestroy(&m_pix);
}

bool TesseractPage::detectOrientation(int &rotationCode) noexcept
{
    try {
        PageReading reading;
        int code = 0;
        if (!m_engine.readUpright(m_pix, code, reading))
            return false;
        m_reading = std::move(reading);
        rotationCode = code;
        return true;
    } catch (const std::exception &e) {
        return m_engine.fail(std::string("Orientation detection failed: ") + e.what());
    }
}

bool TesseractPage::process(std::string &text)
{
    if (!m_reading) {
        PageReading reading;
        if (!m_engine.recognise(m_pix, reading))
            return false;
        m_reading = std::move(reading);
    }
    m_processed = true;
    text += m_reading->text;
    return true;
}

std::unique_ptr<TesseractDocument> TesseractDocument::open(TesseractEngine &engine,
                                                           const std::string &path)
{
    // The format is told by the content, whatever the file's name says.
    l_int32 format = IFF_UNKNOWN;
    if (findFileFormat(path.c_str(), &format) != 0 || format == IFF_UNKNOWN)
        return nullptr;
    std::unique_ptr<TesseractDocument> document(new TesseractDocument(engine));
    const bool tiff = L_FORMAT_IS_TIFF(format);
    if (tiff) {
        PIXA *pages = pixaReadMultipageTiff(path.c_str());
        const int count = pages ? pixaGetCount(pages) : 0;
        for (int i = 0; i < count; ++i)
            document->m_pages.push_back(
                std::make_unique<TesseractPage>(engine, pixaGetPix(pages, i, L_CLONE)));
        pixaDestroy(&pages);
    } else if (Pix *pix = pixRead(path.c_str())) {
        document->m_pages.push_back(std::make_unique<TesseractPage>(engine, pix));
    }
    if (document->m_pages.empty())
        return nullptr;
    return document;
}

OcrPage *TesseractDocument::page(int index) noexcept
{
    return index >= 0 && index < pageCount() ? m_pages[index].get() : nullptr;
}

bool TesseractDocument::process() noexcept
{
    try {
        m_text.clear();
        for (const auto &page : m_pages)
            if (!page->process(m_text))
                return false;
        return true;
    } catch (const std::exception &e) {
        return m_engine.fail(std::string("Recognition failed: ") + e.what());
    }
}
