#include "FakeOcrEngine.h"

FakeParagraph &FakeParagraph::word(const QString &text, QRect pixels)
{
    std::vector<std::optional<OcrCharParams>> chars;
    const int n = static_cast<int>(text.size());
    for (int k = 0; k < n; ++k) {
        const int left = pixels.left() + pixels.width() * k / n;
        const int right = pixels.left() + pixels.width() * (k + 1) / n;
        chars.push_back(OcrCharParams{left, pixels.top(), right, pixels.top() + pixels.height()});
    }
    return word(text, chars);
}

FakeParagraph &FakeParagraph::word(const QString &text,
                                   const std::vector<std::optional<OcrCharParams>> &chars)
{
    if (!m_chars.empty())
        m_chars.emplace_back(); // the blank between words has no box
    m_words << text;
    m_first.push_back(static_cast<int>(m_chars.size()));
    m_chars.insert(m_chars.end(), chars.begin(), chars.end());
    return *this;
}

bool FakeParagraph::getCharParams(int position, OcrCharParams &params) const noexcept
{
    if (position < 0 || position >= static_cast<int>(m_chars.size()) || !m_chars[position])
        return false;
    params = *m_chars[position];
    return true;
}

bool FakePage::detectOrientation(int &rotationCode) noexcept
{
    m_engine.calls << QStringLiteral("orientation");
    if (!orientation)
        return false;
    rotationCode = *orientation;
    return true;
}

bool FakeEngine::loadProfile(const char *name) noexcept
{
    calls << QStringLiteral("profile ") + QString::fromUtf8(name);
    return true;
}

OcrDocument *FakeEngine::openImageDocument(const char *path) noexcept
{
    calls << QStringLiteral("open ") + QString::fromUtf8(path);
    if (!openError.empty()) {
        m_error = openError;
        return nullptr;
    }
    return this;
}

bool FakeEngine::process() noexcept
{
    calls << QStringLiteral("process");
    if (!processError.empty()) {
        m_error = processError;
        return false;
    }
    return true;
}
