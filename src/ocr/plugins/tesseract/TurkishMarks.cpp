#include "ocr/plugins/tesseract/TurkishMarks.h"

#include <algorithm>

namespace {

std::u32string decoded(const std::string &utf8)
{
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out += c;
        i += length;
    }
    return out;
}

std::string encoded(const std::u32string &text)
{
    std::string out;
    for (const char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The marked twin of a bare capital, or 0. Turkish writes both "I" and
// "İ"; read alone, a word keeps the difference ("IŞIK", "İPEK").
char32_t markedTwin(char32_t c)
{
    switch (c) {
    case U'I':
        return U'İ';
    case U'O':
        return U'Ö';
    case U'U':
        return U'Ü';
    case U'G':
        return U'Ğ';
    case U'S':
        return U'Ş';
    case U'C':
        return U'Ç';
    default:
        return 0;
    }
}

bool isCapital(char32_t c)
{
    return (c >= U'A' && c <= U'Z') || c == U'Ç' || c == U'Ğ' || c == U'İ' || c == U'Ö' ||
           c == U'Ş' || c == U'Ü';
}

std::u32string trimmed(std::u32string text)
{
    const auto blank = [](char32_t c) { return c == U' ' || c == U'\n' || c == U'\t'; };
    while (!text.empty() && blank(text.back()))
        text.pop_back();
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    return std::u32string(first, text.end());
}

} // namespace

bool TurkishMarks::pageMayCarryTurkishNames(const std::vector<std::string> &zoneLines)
{
    return zoneLines.empty() || (zoneLines.size() == 3 && zoneLines[0].compare(2, 3, "TUR") == 0);
}

bool TurkishMarks::mayHaveLostMarks(const std::string &utf8Word)
{
    const std::u32string word = decoded(utf8Word);
    return word.size() >= 3 && std::all_of(word.begin(), word.end(), isCapital) &&
           std::any_of(word.begin(), word.end(), [](char32_t c) { return markedTwin(c) != 0; });
}

std::string TurkishMarks::restore(const std::string &page, const std::string &alone)
{
    std::u32string word = decoded(page);
    const std::u32string again = trimmed(decoded(alone));
    if (again.size() != word.size())
        return page;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (again[i] == word[i])
            continue;
        if (again[i] != markedTwin(word[i]))
            return page;
        word[i] = again[i];
    }
    return encoded(word);
}
