#include "ocr/plugins/tesseract/RecognisedText.h"

#include <algorithm>

namespace {

// Length of a UTF-8 text in UTF-16 code units: one per code point, two for
// those beyond the basic plane (four-byte sequences).
int utf16Length(const std::string &utf8)
{
    int units = 0;
    for (const unsigned char c : utf8) {
        if ((c & 0xC0) == 0x80)
            continue;
        units += (c & 0xF8) == 0xF0 ? 2 : 1;
    }
    return units;
}

template <typename T> const T *itemAt(const std::vector<T> &items, int index)
{
    return index >= 0 && index < static_cast<int>(items.size()) ? &items[index] : nullptr;
}

} // namespace

void RecognisedParagraph::addWord(const std::vector<std::pair<std::string, OcrCharParams>> &symbols,
                                  int confidence)
{
    if (!m_boxes.empty()) {
        m_boxes.push_back(OcrCharParams{});
        m_hasBox.push_back(false);
    }
    Word word;
    word.firstPosition = static_cast<int>(m_boxes.size());
    word.confidence = confidence;
    for (const auto &[text, box] : symbols) {
        word.text += text;
        for (int unit = utf16Length(text); unit > 0; --unit) {
            m_boxes.push_back(box);
            m_hasBox.push_back(true);
        }
    }
    m_words.push_back(std::move(word));
}

std::string RecognisedParagraph::wordText(int word) const noexcept
{
    const Word *w = itemAt(m_words, word);
    return w ? w->text : std::string();
}

int RecognisedParagraph::firstCharPosition(int word) const noexcept
{
    const Word *w = itemAt(m_words, word);
    return w ? w->firstPosition : 0;
}

int RecognisedParagraph::wordConfidence(int word) const noexcept
{
    const Word *w = itemAt(m_words, word);
    return w ? w->confidence : -1;
}

bool RecognisedParagraph::getCharParams(int position, OcrCharParams &params) const noexcept
{
    if (position < 0 || position >= static_cast<int>(m_boxes.size()) || !m_hasBox[position])
        return false;
    params = m_boxes[position];
    return true;
}

const OcrParagraph *RecognisedTextBlock::paragraph(int index) const noexcept
{
    return itemAt(m_paragraphs, index);
}

const OcrTextBlock *RecognisedTableBlock::cell(int index) const noexcept
{
    return itemAt(m_cells, index);
}

RecognisedTextBlock &RecognisedBlock::text()
{
    return m_kind == Table ? m_table.onlyCell() : m_text;
}

const OcrTextBlock *RecognisedBlock::asTextBlock() const noexcept
{
    return m_kind == Text ? &m_text : nullptr;
}

const OcrTableBlock *RecognisedBlock::asTableBlock() const noexcept
{
    return m_kind == Table ? &m_table : nullptr;
}

const OcrBlock *RecognisedLayout::block(int index) const noexcept
{
    return itemAt(m_blocks, index);
}

void RecognisedParagraph::replaceCharacter(char from, char to)
{
    for (Word &word : m_words)
        std::replace(word.text.begin(), word.text.end(), from, to);
}

void RecognisedParagraph::mendWords(const WordMending &mend)
{
    for (Word &word : m_words) {
        const int end = word.firstPosition + utf16Length(word.text);
        OcrCharParams box = m_boxes[word.firstPosition];
        for (int k = word.firstPosition + 1; k < end; ++k) {
            box.left = std::min(box.left, m_boxes[k].left);
            box.top = std::min(box.top, m_boxes[k].top);
            box.right = std::max(box.right, m_boxes[k].right);
            box.bottom = std::max(box.bottom, m_boxes[k].bottom);
        }
        const int length = utf16Length(word.text);
        std::string text = word.text;
        mend(text, box);
        if (utf16Length(text) == length)
            word.text = std::move(text);
    }
}

void RecognisedTextBlock::mendWords(const WordMending &mend)
{
    for (RecognisedParagraph &paragraph : m_paragraphs)
        paragraph.mendWords(mend);
}

void RecognisedTextBlock::replaceCharacter(char from, char to)
{
    for (RecognisedParagraph &paragraph : m_paragraphs)
        paragraph.replaceCharacter(from, to);
}

void RecognisedLayout::mendWords(const WordMending &mend)
{
    for (RecognisedBlock &block : m_blocks)
        block.text().mendWords(mend);
}

void RecognisedLayout::replaceCharacter(char from, char to)
{
    for (RecognisedBlock &block : m_blocks)
        block.text().replaceCharacter(from, to);
}
