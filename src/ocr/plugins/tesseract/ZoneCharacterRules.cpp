#include "ZoneCharacterRules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace {

// What a run of positions may hold.
enum class Holds { Letters, Digits, Either };

struct Run {
    int line;
    int from;
    int to; // one past the last position
    Holds holds;
};

constexpr std::array<std::pair<char, char>, 6> kLookAlikes = {
    {{'0', 'O'}, {'1', 'I'}, {'2', 'Z'}, {'5', 'S'}, {'8', 'B'}, {'6', 'G'}}};

char asDigit(char c)
{
    for (const auto &[digit, letter] : kLookAlikes)
        if (c == letter)
            return digit;
    return c;
}

char asLetter(char c)
{
    for (const auto &[digit, letter] : kLookAlikes)
        if (c == digit)
            return letter;
    return c;
}

char lookAlike(char c)
{
    const char d = asDigit(c);
    return d != c ? d : asLetter(c);
}

// Runs of letters and digits of the three zone sizes; positions not named
// (optional data, fillers) are left alone. The names line holds letters from
// its sixth position on (names and fillers).
std::vector<Run> runsOf(std::size_t length, std::size_t lineCount)
{
    using H = Holds;
    if (length == 44 && lineCount == 2) // passports, visas A
        return {{0, 0, 1, H::Letters}, {0, 2, 44, H::Letters}, {1, 9, 10, H::Digits},
                {1, 10, 13, H::Letters}, {1, 13, 20, H::Digits}, {1, 21, 28, H::Digits},
                {1, 43, 44, H::Digits}};
    if (length == 36 && lineCount == 2) // cards and visas B of two lines
        return {{0, 0, 1, H::Letters}, {0, 2, 36, H::Letters}, {1, 9, 10, H::Digits},
                {1, 10, 13, H::Letters}, {1, 13, 20, H::Digits}, {1, 21, 28, H::Digits},
                {1, 35, 36, H::Digits}};
    if (length == 30 && lineCount == 3) // cards of three lines
        return {{0, 0, 1, H::Letters}, {0, 2, 5, H::Letters},  {0, 14, 15, H::Digits},
                {1, 0, 7, H::Digits},  {1, 8, 15, H::Digits},  {1, 15, 18, H::Letters},
                {1, 29, 30, H::Digits}, {2, 0, 30, H::Letters}};
    return {};
}

void applyRun(std::vector<std::string> &lines, const Run &run)
{
    std::string &line = lines[run.line];
    for (int k = run.from; k < run.to; ++k)
        if (line[k] != '<')
            line[k] = run.holds == Holds::Digits ? asDigit(line[k]) : asLetter(line[k]);
}

// Two readings of a number: the one with fewer changes is better; with as
// many, the one whose changed characters were read less surely, by a clear
// margin.
constexpr float kClearMargin = 5;
// One check digit cannot vouch for more: with three changes allowed, one
// misread check digit turns a well-read number into a mix of look-alikes.
constexpr int kMostChanges = 2;

struct Candidate {
    std::string text;
    int changes = 0;
    float sureness = 0; // summed confidence of the changed characters
};

// The document number with its check digit: line[from, from + 9) and the
// digit after it.
void settleNumber(std::string &line, int from, const std::vector<float> &confidence)
{
    const std::string number = line.substr(from, 9);
    const char check = line[from + 9];
    if (!std::isdigit(static_cast<unsigned char>(check)) || ZoneCheckDigit(number) == check - '0')
        return;
    std::vector<int> doubtful;
    for (int k = 0; k < 9; ++k)
        if (lookAlike(number[k]) != number[k])
            doubtful.push_back(k);
    std::vector<Candidate> passing;
    for (unsigned mask = 1; mask < (1u << doubtful.size()); ++mask) {
        Candidate c{number, 0, 0};
        for (std::size_t i = 0; i < doubtful.size(); ++i)
            if (mask & (1u << i)) {
                c.text[doubtful[i]] = lookAlike(c.text[doubtful[i]]);
                ++c.changes;
                c.sureness += confidence.size() > std::size_t(from + doubtful[i])
                                  ? confidence[from + doubtful[i]]
                                  : 100;
            }
        if (c.changes <= kMostChanges && ZoneCheckDigit(c.text) == check - '0')
            passing.push_back(std::move(c));
    }
    if (passing.empty())
        return;
    std::sort(passing.begin(), passing.end(), [](const Candidate &a, const Candidate &b) {
        return a.changes != b.changes ? a.changes < b.changes : a.sureness < b.sureness;
    });
    const bool clear = passing.size() == 1 || passing[1].changes > passing[0].changes ||
                       passing[1].sureness - passing[0].sureness >= kClearMargin;
    if (clear)
        line.replace(from, 9, passing[0].text);
}

} // namespace

int ZoneCheckDigit(const std::string &field)
{
    static constexpr int kWeights[] = {7, 3, 1};
    int sum = 0;
    for (std::size_t k = 0; k < field.size(); ++k) {
        const char c = field[k];
        const int value = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'A' && c <= 'Z' ? c - 'A' + 10
                                                 : 0;
        sum += value * kWeights[k % 3];
    }
    return sum % 10;
}

void ApplyZoneRules(std::vector<std::string> &lines,
                    const std::vector<std::vector<float>> &confidence)
{
    if (lines.empty())
        return;
    const std::size_t length = lines.front().size();
    for (const std::string &line : lines)
        if (line.size() != length)
            return;
    const std::vector<Run> runs = runsOf(length, lines.size());
    if (runs.empty())
        return;
    for (const Run &run : runs)
        applyRun(lines, run);
    const int line = length == 30 ? 0 : 1;
    const std::vector<float> none;
    settleNumber(lines[line], length == 30 ? 5 : 0,
                 confidence.size() > std::size_t(line) ? confidence[line] : none);
}
