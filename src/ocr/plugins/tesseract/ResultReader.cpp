#include "ResultReader.h"

#include "RecognisedText.h"

#include <tesseract/resultiterator.h>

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
    do {
        std::unique_ptr<char[]> text(it.GetUTF8Text(tesseract::RIL_SYMBOL));
        OcrCharParams box;
        if (text &&
            it.BoundingBox(tesseract::RIL_SYMBOL, &box.left, &box.top, &box.right, &box.bottom))
            symbols.emplace_back(text.get(), box);
    } while (!it.IsAtFinalElement(tesseract::RIL_WORD, tesseract::RIL_SYMBOL) &&
             it.Next(tesseract::RIL_SYMBOL));
    if (!symbols.empty())
        paragraph.addWord(symbols);
}

// The iterator stands at the start of a paragraph; leaves it on its last character.
void readParagraph(ResultIterator &it, RecognisedParagraph &paragraph)
{
    do {
        if (!it.Empty(tesseract::RIL_WORD))
            readWord(it, paragraph);
    } while (!it.IsAtFinalElement(tesseract::RIL_PARA, tesseract::RIL_SYMBOL) &&
             it.Next(tesseract::RIL_WORD));
}

} // namespace

void ReadLayout(ResultIterator &it, RecognisedLayout &layout)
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
            readParagraph(it, block.text().addParagraph());
        } while (!it.IsAtFinalElement(tesseract::RIL_BLOCK, tesseract::RIL_SYMBOL) &&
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
