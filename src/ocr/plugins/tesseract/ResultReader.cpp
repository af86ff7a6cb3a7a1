#include "ocr/plugins/tesseract/ResultReader.h"

#include "ocr/plugins/tesseract/RecognisedText.h"
#include "ocr/plugins/tesseract/ZoneTextReader.h"

#include <tesseract/resultiterator.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

using tesseract::ResultIterator;

int kindOf(tesseract::PolyBlockType type)
{
    if (type == tesseract::PT_TABLE)
        return OcrBlock::Table;
    if (PTIsImageType(type))
        return OcrBlock::Picture;
    if (PTIsLineType(type) || type == tesseract::PT_NOISE)
        return OcrBlock::Other;
    return OcrBlock::Text;
}

// The iterator stands on the first character of a word; leaves it on the last.
void readWord(ResultIterator &it, RecognisedParagraph &paragraph)
{
    std::vector<std::pair<std::string, OcrCharParams>> symbols;
    const int confidence = static_cast<int>(it.Confidence(tesseract::RIL_WORD));
    do {
        std::unique_ptr<char[]> text(it.GetUTF8Text(tesseract::RIL_SYMBOL));
        OcrCharParams box;
        if (text &&
            it.BoundingBox(tesseract::RIL_SYMBOL, &box.left, &box.top, &box.right, &box.bottom))
            symbols.emplace_back(text.get(), box);
    } while (!it.IsAtFinalElement(tesseract::RIL_WORD, tesseract::RIL_SYMBOL) &&
             it.Next(tesseract::RIL_SYMBOL));
    if (!symbols.empty())
        paragraph.addWord(symbols, std::clamp(confidence, 0, 100));
}

bool leftOut(ResultIterator &it, const WordFilter &leaveOut)
{
    OcrCharParams box;
    return leaveOut &&
           it.BoundingBox(tesseract::RIL_WORD, &box.left, &box.top, &box.right, &box.bottom) &&
           leaveOut(box);
}

// The iterator stands at the start of a paragraph; leaves it in its last word.
void readParagraph(ResultIterator &it, RecognisedParagraph &paragraph, const WordFilter &leaveOut)
{
    do {
        if (!it.Empty(tesseract::RIL_WORD) && !leftOut(it, leaveOut))
            readWord(it, paragraph);
    } while (!it.IsAtFinalElement(tesseract::RIL_PARA, tesseract::RIL_WORD) &&
             it.Next(tesseract::RIL_WORD));
}

} // namespace

void ReadLayout(ResultIterator &it, RecognisedLayout &layout, const WordFilter &leaveOut)
{
    it.Begin();
    if (it.Empty(tesseract::RIL_BLOCK))
        return;
    do {
        RecognisedBlock &block = layout.addBlock(kindOf(it.BlockType()));
        if (block.kind() != OcrBlock::Text && block.kind() != OcrBlock::Table)
            continue;
        do {
            if (it.Empty(tesseract::RIL_PARA))
                continue;
            readParagraph(it, block.text().addParagraph(), leaveOut);
        } while (!it.IsAtFinalElement(tesseract::RIL_BLOCK, tesseract::RIL_PARA) &&
                 it.Next(tesseract::RIL_PARA));
    } while (it.Next(tesseract::RIL_BLOCK));
}

double ReadingQuality(ResultIterator &it)
{
    it.Begin();
    double weighted = 0;
    long characters = 0;
    do {
        if (it.Empty(tesseract::RIL_WORD))
            continue;
        std::unique_ptr<char[]> text(it.GetUTF8Text(tesseract::RIL_WORD));
        const long length = text ? static_cast<long>(std::strlen(text.get())) : 0;
        if (length < 3)
            continue;
        weighted += it.Confidence(tesseract::RIL_WORD) * length;
        characters += length;
    } while (it.Next(tesseract::RIL_WORD));
    return characters > 0 ? weighted / characters : 0;
}

void AddZoneLines(const std::vector<ZoneLine> &lines, RecognisedLayout &layout, std::string &text)
{
    if (lines.empty())
        return;
    RecognisedBlock &block = layout.addBlock(OcrBlock::Text);
    for (const ZoneLine &line : lines) {
        std::vector<std::pair<std::string, OcrCharParams>> symbols;
        for (std::size_t k = 0; k < line.text.size(); ++k) {
            const PixelRect &r = line.characters[k];
            symbols.emplace_back(std::string(1, line.text[k]),
                                 OcrCharParams{r.left, r.top, r.right, r.bottom});
        }
        block.text().addParagraph().addWord(symbols);
        text += line.text + "\n";
    }
}
