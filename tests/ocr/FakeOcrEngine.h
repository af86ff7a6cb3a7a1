#pragma once

#include "ocr/OcrEngine.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

// A test double of the engine: a page tree set up by the test, and a log of
// the calls the word extraction makes.

class FakeParagraph final : public OcrParagraph
{
public:
    /// A word whose characters share `pixels` evenly from left to right.
    FakeParagraph &word(const QString &text, QRect pixels);
    /// A word with one entry per character; an empty entry fails its request.
    FakeParagraph &word(const QString &text,
                        const std::vector<std::optional<OcrCharParams>> &chars);

    int wordCount() const noexcept override { return static_cast<int>(m_words.size()); }
    std::string wordText(int word) const noexcept override { return m_words[word].toStdString(); }
    int firstCharPosition(int word) const noexcept override { return m_first[word]; }
    bool getCharParams(int position, OcrCharParams &params) const noexcept override;

private:
    QStringList m_words;
    std::vector<int> m_first;
    std::vector<std::optional<OcrCharParams>> m_chars;
};

class FakeTextBlock final : public OcrTextBlock
{
public:
    FakeParagraph &paragraph() { return m_paragraphs.emplace_back(); }
    int paragraphCount() const noexcept override { return static_cast<int>(m_paragraphs.size()); }
    const OcrParagraph *paragraph(int index) const noexcept override
    {
        return &m_paragraphs[index];
    }

private:
    std::deque<FakeParagraph> m_paragraphs;
};

class FakeBlock final : public OcrBlock, public OcrTableBlock
{
public:
    explicit FakeBlock(int kind) : m_kind(kind) {}
    /// The block's text (kind Text) or a new cell (kind Table).
    FakeTextBlock &text() { return m_kind == Table ? m_cells.emplace_back() : m_text; }

    int kind() const noexcept override { return m_kind; }
    const OcrTextBlock *asTextBlock() const noexcept override
    {
        return m_kind == Text ? &m_text : nullptr;
    }
    const OcrTableBlock *asTableBlock() const noexcept override
    {
        return m_kind == Table ? this : nullptr;
    }
    int cellCount() const noexcept override { return static_cast<int>(m_cells.size()); }
    const OcrTextBlock *cell(int index) const noexcept override { return &m_cells[index]; }

private:
    int m_kind;
    FakeTextBlock m_text;
    std::deque<FakeTextBlock> m_cells;
};

class FakeEngine;

class FakePage final : public OcrPage, public OcrLayout
{
public:
    explicit FakePage(FakeEngine &engine) : m_engine(engine) {}
    FakeBlock &block(int kind) { return m_blocks.emplace_back(kind); }
    std::optional<int> orientation;

    bool detectOrientation(int &rotationCode) noexcept override;
    const OcrLayout *layout() const noexcept override { return this; }
    int blockCount() const noexcept override { return static_cast<int>(m_blocks.size()); }
    const OcrBlock *block(int index) const noexcept override { return &m_blocks[index]; }

private:
    FakeEngine &m_engine;
    std::deque<FakeBlock> m_blocks;
};

class FakeEngine final : public OcrEngine, public OcrDocument
{
public:
    FakePage &page() { return m_pages.emplace_back(*this); }
    std::string text;         ///< the document's plain text
    std::string openError;    ///< set: opening fails with it
    std::string processError; ///< set: processing fails with it
    OcrCharParams initialChar{-1, -1, -1, -1};
    QStringList calls; ///< "profile X", "open P", "orientation", "process", "close"

    std::string lastError() const override { return m_error; }
    void setParentWindow(std::uint64_t) noexcept override {}
    void setApplicationTitle(const char *) noexcept override {}
    OcrLanguageSettings *createLanguageSettings() noexcept override { return nullptr; }
    bool beginLogging(const char *, bool) noexcept override { return true; }
    bool loadProfile(const char *name) noexcept override;
    OcrDocument *openImageDocument(const char *path) noexcept override;
    OcrCharParams createCharParams() const noexcept override { return initialChar; }

    int pageCount() const noexcept override { return static_cast<int>(m_pages.size()); }
    OcrPage *page(int index) noexcept override { return &m_pages[index]; }
    bool process() noexcept override;
    std::string plainText() const noexcept override { return text; }
    void close() noexcept override { calls << QStringLiteral("close"); }

private:
    std::deque<FakePage> m_pages;
    std::string m_error;
};
