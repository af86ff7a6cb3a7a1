#include "ZoneCharacterRules.h"

#include "ZoneChoice.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<char, char>, 6> kLookAlikes = {
    {{'0', 'O'}, {'1', 'I'}, {'2', 'Z'}, {'5', 'S'}, {'8', 'B'}, {'6', 'G'}}};

char lookAlike(char c)
{
    for (const auto &[digit, letter] : kLookAlikes) {
        if (c == digit)
            return letter;
        if (c == letter)
            return digit;
    }
    return c;
}

// A character read with confidence c fits at c; its look-alike a little
// less, the less the surer the reading was; nothing else fits.
ZoneCellScores scoresOf(char read, float confidence)
{
    ZoneCellScores cell;
    cell.score.fill(-1.0f);
    const int index = ZoneAlphabetIndex(read);
    if (index < 0)
        return cell;
    const float fit = confidence / 100.0f;
    cell.score[index] = fit;
    const char other = lookAlike(read);
    if (other != read)
        cell.score[ZoneAlphabetIndex(other)] = fit * 0.95f;
    return cell;
}

} // namespace

void ApplyZoneRules(std::vector<std::string> &lines,
                    const std::vector<std::vector<float>> &confidence)
{
    if (lines.empty())
        return;
    const std::size_t length = lines.front().size();
    for (const std::string &line : lines)
        if (line.size() != length)
            return;
    if (!ZoneLayout(static_cast<int>(lines.size()), static_cast<int>(length), false).isKnown())
        return;
    std::vector<std::vector<ZoneCellScores>> cells;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        cells.emplace_back();
        for (std::size_t k = 0; k < length; ++k) {
            const bool known = line < confidence.size() && k < confidence[line].size();
            cells.back().push_back(scoresOf(lines[line][k], known ? confidence[line][k] : 99.0f));
        }
    }
    lines = ChooseZoneReading(cells).lines;
}
