#include "ocr/plugins/tesseract/ZoneLayout.h"

#include <algorithm>

namespace {

using C = ZoneClass;

void fill(std::vector<ZoneClass> &line, int from, int to, ZoneClass c)
{
    std::fill(line.begin() + from, line.begin() + to, c);
}

// The second line of passports, visas and two-line cards: number, its
// check, nationality, birth, check, sex, expiry, check, optional data.
std::vector<ZoneClass> numbersLine(int length)
{
    std::vector<ZoneClass> line(length, C::LetterOrDigit);
    fill(line, 9, 10, C::Digit);
    fill(line, 10, 13, C::Letter);
    fill(line, 13, 20, C::Digit);
    fill(line, 20, 21, C::Sex);
    fill(line, 21, 28, C::Digit);
    return line;
}

// The names line of two-line zones: document code, state, names. The
// second character of the document code is the issuer's to choose.
std::vector<ZoneClass> namesLine(int length)
{
    std::vector<ZoneClass> line(length, C::Letter);
    line[0] = C::DocumentCode;
    line[1] = C::LetterOrDigit;
    return line;
}

} // namespace

ZoneLayout::ZoneLayout(int lineCount, int length, bool visa)
    : m_lineCount(lineCount), m_length(length)
{
    if (lineCount == 2 && (length == 44 || length == 36)) {
        m_classes = {namesLine(length), numbersLine(length)};
        m_checks.push_back({{{1, 0, 9}}, 1, 9});
        m_checks.push_back({{{1, 13, 19}}, 1, 19});
        m_checks.push_back({{{1, 21, 27}}, 1, 27});
        m_stateCodes = {{0, 2, 5}, {1, 10, 13}};
        if (length == 44 && !visa) {
            m_classes[1][42] = C::DigitOrFiller;
            m_classes[1][43] = C::Digit;
            m_checks.push_back({{{1, 28, 42}}, 1, 42, true});
            m_checks.push_back({{{1, 0, 10}, {1, 13, 20}, {1, 21, 43}}, 1, 43, false, true});
        } else if (length == 36 && !visa) {
            m_classes[1][35] = C::Digit;
            m_checks.push_back({{{1, 0, 10}, {1, 13, 20}, {1, 21, 35}}, 1, 35, false, true});
        }
    } else if (lineCount == 3 && length == 30) {
        std::vector<ZoneClass> first(30, C::LetterOrDigit);
        fill(first, 0, 1, C::DocumentCode);
        fill(first, 2, 5, C::Letter);
        fill(first, 14, 15, C::Digit);
        std::vector<ZoneClass> second(30, C::LetterOrDigit);
        fill(second, 0, 7, C::Digit);
        fill(second, 7, 8, C::Sex);
        fill(second, 8, 15, C::Digit);
        fill(second, 15, 18, C::Letter);
        fill(second, 29, 30, C::Digit);
        m_classes = {first, second, std::vector<ZoneClass>(30, C::Letter)};
        m_stateCodes = {{0, 2, 5}, {1, 15, 18}};
        m_checks.push_back({{{0, 5, 14}}, 0, 14});
        m_checks.push_back({{{1, 0, 6}}, 1, 6});
        m_checks.push_back({{{1, 8, 14}}, 1, 14});
        m_checks.push_back({{{0, 5, 30}, {1, 0, 7}, {1, 8, 15}, {1, 18, 29}}, 1, 29, false, true});
    }
}

ZoneClass ZoneLayout::classAt(int line, int position) const
{
    return m_classes[line][position];
}

bool ZoneLayout::isStateCode(int line, int position) const
{
    return std::any_of(m_stateCodes.begin(), m_stateCodes.end(), [&](const ZoneSpan &s) {
        return s.line == line && position >= s.from && position < s.to;
    });
}

bool ZoneLayout::allows(int line, int position, char c) const
{
    const bool digit = c >= '0' && c <= '9';
    const bool letter = c >= 'A' && c <= 'Z';
    switch (classAt(line, position)) {
    case C::Digit:
        return digit;
    case C::DigitOrFiller:
        return digit || c == '<';
    case C::DocumentCode:
        // Passports "P", visas "V", identity cards "I", "A" or "C".
        if (m_length == 44)
            return c == 'P' || c == 'V';
        return c == 'I' || c == 'A' || c == 'C' || (m_length == 36 && c == 'V');
    case C::Letter:
        return letter || c == '<';
    case C::LetterOrDigit:
        return letter || digit || c == '<';
    case C::Sex:
        return c == 'M' || c == 'F' || c == 'X' || c == '<';
    }
    return false;
}

int ZoneCheckDigit(const std::string &field)
{
    static constexpr int kWeights[] = {7, 3, 1};
    int sum = 0;
    for (std::size_t k = 0; k < field.size(); ++k) {
        const char c = field[k];
        const int value = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'Z' ? c - 'A' + 10 : 0;
        sum += value * kWeights[k % 3];
    }
    return sum % 10;
}

bool ZoneCheckHolds(const ZoneCheck &check, const std::vector<std::string> &lines)
{
    std::string covered;
    for (const ZoneSpan &span : check.covered)
        covered += lines[span.line].substr(span.from, span.to - span.from);
    const char digit = lines[check.line][check.position];
    if (check.fillerWhenEmpty && digit == '<')
        return covered.find_first_not_of('<') == std::string::npos;
    return digit >= '0' && digit <= '9' && ZoneCheckDigit(covered) == digit - '0';
}
