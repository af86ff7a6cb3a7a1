#pragma once

// What Tesseract recognised on one page, copied out of its result iterator
// into plain objects, so that a document can hold several pages and Tesseract
// is free for the next one.

#include "ocr/OcrEngine.h"

#include <functional>
#include <string>
#include <vector>

using WordMending = std::function<void(std::string &text, const OcrCharParams &box)>;

class RecognisedParagraph final : public OcrParagraph
{
public:
    /// Adds a word; `symbols` are its characters with one box each.
    void addWord(const std::vector<std::pair<std::string, OcrCharParams>> &symbols,
                 int confidence = -1);
    /// Puts one ASCII character for another in every word.
    void replaceCharacter(char from, char to);
    /// Calls `mend` with each word's text and the box around its characters;
    /// `mend` may change the text but not its length in UTF-16 units.
    void mendWords(const WordMending &mend);

    int wordCount() const noexcept override { return static_cast<int>(m_words.size()); }
    std::string wordText(int word) const noexcept override;
    int firstCharPosition(int word) const noexcept override;
    bool getCharParams(int position, OcrCharParams &params) const noexcept override;
    int wordConfidence(int word) const noexcept override;

private:
    struct Word {
        std::string text;
        int firstPosition = 0;
        int confidence = -1;
    };
    std::vector<Word> m_words;
    // One entry per UTF-16 code unit of the paragraph's text (words separated
    // by one blank, which has no box).
    std::vector<OcrCharParams> m_boxes;
    std::vector<bool> m_hasBox;
};

class RecognisedTextBlock final : public OcrTextBlock
{
public:
    RecognisedParagraph &addParagraph() { return m_paragraphs.emplace_back(); }
    void replaceCharacter(char from, char to);
    void mendWords(const WordMending &mend);
    int paragraphCount() const noexcept override { return static_cast<int>(m_paragraphs.size()); }
    const OcrParagraph *paragraph(int index) const noexcept override;

private:
    std::vector<RecognisedParagraph> m_paragraphs;
};

class RecognisedTableBlock final : public OcrTableBlock
{
public:
    /// Tesseract finds table regions but not their cells: a region is one cell.
    RecognisedTextBlock &onlyCell()
    {
        return m_cells.empty() ? m_cells.emplace_back() : m_cells.front();
    }
    int cellCount() const noexcept override { return static_cast<int>(m_cells.size()); }
    const OcrTextBlock *cell(int index) const noexcept override;

private:
    std::vector<RecognisedTextBlock> m_cells;
};

class RecognisedBlock final : public OcrBlock
{
public:
    explicit RecognisedBlock(int kind) : m_kind(kind) {}
    /// Where the block's paragraphs go: the block itself, or its table's one cell.
    RecognisedTextBlock &text();

    int kind() const noexcept override { return m_kind; }
    const OcrTextBlock *asTextBlock() const noexcept override;
    const OcrTableBlock *asTableBlock() const noexcept override;

private:
    int m_kind;
    RecognisedTextBlock m_text;
    RecognisedTableBlock m_table;
};

class RecognisedLayout final : public OcrLayout
{
public:
    RecognisedBlock &addBlock(int kind) { return m_blocks.emplace_back(kind); }
    /// Puts one ASCII character for another in every word of the page.
    void replaceCharacter(char from, char to);
    /// RecognisedParagraph::mendWords over every word of the page.
    void mendWords(const WordMending &mend);
    int blockCount() const noexcept override { return static_cast<int>(m_blocks.size()); }
    const OcrBlock *block(int index) const noexcept override;

private:
    std::vector<RecognisedBlock> m_blocks;
};
