#include "ocr/WordExtraction.h"

#include "core/ImageOps.h"

#include "core/EException.h"
#include "ocr/OcrEngine.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdlib>

namespace {

// Units of the word list: 1/150 inch.
constexpr double kListUnitsPerInch = 150;
// Ordering: tops closer than this are one line; on one line, a left edge
// less than kLeftTolerance to the right still counts as further left.
constexpr int kTopTolerance = 15;
constexpr int kLeftTolerance = 5;
// Joining neighbours of one line into a phrase.
constexpr int kJoinTopBottom = 10;
constexpr int kJoinGap = 30;

QString engineError(const OcrEngine &engine, const char *fallback)
{
    const QString text = QString::fromStdString(engine.lastError());
    return text.isEmpty() ? QString::fromUtf8(fallback) : text;
}

// Closes the document on every way out, also when an error is raised.
class DocumentGuard
{
public:
    explicit DocumentGuard(OcrDocument *document) : m_document(document) {}
    ~DocumentGuard() { m_document->close(); }
    DocumentGuard(const DocumentGuard &) = delete;
    DocumentGuard &operator=(const DocumentGuard &) = delete;

private:
    OcrDocument *m_document;
};

void textBlockWords(const OcrEngine &engine, const OcrTextBlock &text, double &resolution,
                    SWords &raw)
{
    for (int p = 0; p < text.paragraphCount(); ++p)
        if (const OcrParagraph *paragraph = text.paragraph(p))
            ParagraphWords(engine, *paragraph, resolution, raw);
}

void blockWords(const OcrEngine &engine, const OcrBlock &block, double &resolution, SWords &raw)
{
    if (block.kind() == OcrBlock::Text) {
        if (const OcrTextBlock *text = block.asTextBlock())
            textBlockWords(engine, *text, resolution, raw);
    } else if (block.kind() == OcrBlock::Table) {
        if (const OcrTableBlock *table = block.asTableBlock())
            for (int c = 0; c < table->cellCount(); ++c)
                if (const OcrTextBlock *cell = table->cell(c))
                    textBlockWords(engine, *cell, resolution, raw);
    }
}

} // namespace

QString ProfileFor(bool accurate, const QString &accurateProfile, const QString &fastProfile)
{
    return accurate ? accurateProfile : fastProfile;
}

qint32 ScaleToListUnits(int pixel, double scanResolution)
{
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return static_cast<qint32>(std::nearbyint(pixel * kListUnitsPerInch / scanResolution));
}

void ParagraphWords(const OcrEngine &engine, const OcrParagraph &paragraph, double &scanResolution,
                    SWords &raw)
{
    // One character object for the paragraph: a character whose rectangle
    // cannot be read contributes the values of the last one that could.
    OcrCharParams params = engine.createCharParams();
    for (int w = 0; w < paragraph.wordCount(); ++w) {
        const QString text = QString::fromStdString(paragraph.wordText(w));
        const int first = paragraph.firstCharPosition(w);
        int x1 = 5000, y1 = 5000, x2 = 0, y2 = 0;
        for (int k = 0; k < text.size(); ++k) {
            paragraph.getCharParams(first + k, params);
            x1 = std::min(x1, params.left);
            y1 = std::min(y1, params.top);
            x2 = std::max(x2, params.right);
            y2 = std::max(y2, params.bottom);
        }
        if (scanResolution == 0)
            scanResolution = kListUnitsPerInch;
        raw.append(SWord{text, ScaleToListUnits(x1, scanResolution),
                         ScaleToListUnits(y1, scanResolution), ScaleToListUnits(x2, scanResolution),
                         ScaleToListUnits(y2, scanResolution), paragraph.wordConfidence(w)});
    }
}

void OrderWords(SWords &raw)
{
    // Not a sort: the tolerances make the comparison intransitive, and the
    // readers' field tables were tuned to the order this exact pass gives.
    for (qsizetype i = 0; i < raw.size(); ++i)
        for (qsizetype j = i + 1; j < raw.size(); ++j) {
            const SWord &a = raw[i];
            const SWord &b = raw[j];
            const bool higher = b.y1 < a.y1 - kTopTolerance;
            const bool sameLineLeft =
                std::abs(b.y1 - a.y1) < kTopTolerance && b.x1 < a.x1 + kLeftTolerance;
            if (higher || sameLineLeft)
                std::swap(raw[i], raw[j]);
        }
}

void JoinWords(const SWords &raw, SWords &words)
{
    if (raw.isEmpty())
        return;
    words.append(raw.first());
    for (qsizetype n = 1; n < raw.size(); ++n) {
        const SWord &e = raw[n];
        SWord &last = words.last();
        if (std::abs(e.y1 - last.y1) < kJoinTopBottom &&
            std::abs(e.y2 - last.y2) < kJoinTopBottom && std::abs(e.x1 - last.x2) < kJoinGap) {
            last.text += QLatin1Char(' ') + e.text;
            last.x2 = e.x2;
            last.y1 = std::min(last.y1, e.y1);
            last.y2 = std::max(last.y2, e.y2);
            last.confidence = JoinedConfidence(last.confidence, e.confidence);
        } else {
            words.append(e);
        }
    }
}

qint32 JoinedConfidence(qint32 a, qint32 b)
{
    if (a < 0 || b < 0)
        return std::max(a, b);
    return std::min(a, b);
}

QString WordListing(const SWords &words)
{
    QString listing;
    for (qsizetype n = 0; n < words.size(); ++n) {
        const SWord &w = words[n];
        listing += QString::number(n + 1) + QStringLiteral(". ") + w.text + QLatin1Char('\n');
        listing += QStringLiteral("[%1 %2 %3 %4]\n\n").arg(w.x1).arg(w.y1).arg(w.x2).arg(w.y2);
    }
    listing += QStringLiteral("###############");
    return listing;
}

bool ReadWords(const OcrEngine &engine, OcrDocument &document, double &scanResolution,
               SWords &words)
{
    SWords raw;
    for (int p = 0; p < document.pageCount(); ++p) {
        const OcrPage *page = document.page(p);
        const OcrLayout *layout = page ? page->layout() : nullptr;
        if (!layout)
            continue;
        for (int b = 0; b < layout->blockCount(); ++b)
            if (const OcrBlock *block = layout->block(b))
                blockWords(engine, *block, scanResolution, raw);
    }
    OrderWords(raw);
    if (raw.isEmpty())
        return false;
    JoinWords(raw, words);
    return true;
}

OcrOutcome OcrFileToWords(OcrEngine *engine, const QString &profile, const QString &imagePath,
                          double &scanResolution, SWords &words)
{
    if (!engine)
        RaiseError(QCoreApplication::translate("WordExtraction",
                                               "OCR motoru yüklü değil, tanıma yapılamıyor !"));
    if (!engine->loadProfile(profile.toUtf8().constData()))
        RaiseError(engineError(*engine, "Can't load profile"));
    OcrDocument *document = engine->openImageDocument(imagePath.toUtf8().constData());
    if (!document)
        RaiseError(engineError(*engine, "Can't open image document"));
    DocumentGuard guard(document);

    OcrOutcome outcome;
    if (OcrPage *first = document->pageCount() > 0 ? document->page(0) : nullptr) {
        int code = 0;
        if (first->detectOrientation(code))
            outcome.rotationCode = code;
    }
    if (!document->process())
        RaiseError(engineError(*engine, "Can't process image document"));
    outcome.plainText = QString::fromStdString(document->plainText());
    if (OcrPage *first = document->pageCount() > 0 ? document->page(0) : nullptr) {
        const QString doubts = QString::fromStdString(first->zoneDoubts());
        outcome.zoneDoubts = doubts.split(u'\n', Qt::SkipEmptyParts);
        outcome.pageRead = first->pageRead();
    }

    // Built on a copy: the caller's list changes only when all went well.
    SWords result = words;
    if (ReadWords(*engine, *document, scanResolution, result)) {
        words = std::move(result);
        outcome.listing = WordListing(words);
    }
    return outcome;
}

QImage TurnUpright(const QImage &image, int rotationCode)
{
    return ImageOps::rotateByCode(image, rotationCode);
}
