#include "ocr/plugins/tesseract/ZoneChoice.h"
#include "ocr/plugins/tesseract/ZoneLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Look-alike characters as a reader that gives text only reports them:
// each character read fits at its confidence, its look-alike ("0" and "O",
// "1" and "I", "2" and "Z", "5" and "S", "8" and "B", "6" and "G") a little
// less, nothing else at all; the zone choice then settles them by position
// and check digit.
constexpr std::pair<char, char> kLookAlikes[] = {{'0', 'O'}, {'1', 'I'}, {'2', 'Z'},
                                                 {'5', 'S'}, {'8', 'B'}, {'6', 'G'}};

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

ZoneCellScores scoresOf(char read, float confidence)
{
    ZoneCellScores cell;
    cell.score.fill(-1.0f);
    const int index = ZoneAlphabetIndex(read);
    if (index < 0)
        return cell;
    cell.score[index] = confidence / 100.0f;
    const char other = lookAlike(read);
    if (other != read)
        cell.score[ZoneAlphabetIndex(other)] = confidence / 100.0f * 0.95f;
    return cell;
}

// The zone as the choice settles it; lines of unequal length are left alone.
void ApplyZoneRules(std::vector<std::string> &lines,
                    const std::vector<std::vector<float>> &confidence)
{
    for (const std::string &line : lines)
        if (line.size() != lines.front().size())
            return;
    std::vector<std::vector<ZoneCellScores>> cells;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        cells.emplace_back();
        for (std::size_t k = 0; k < lines[line].size(); ++k) {
            const bool known = line < confidence.size() && k < confidence[line].size();
            cells.back().push_back(scoresOf(lines[line][k], known ? confidence[line][k] : 99.0f));
        }
    }
    const ZoneChoice choice = ChooseZoneReading(cells);
    if (choice.checkCount > 0)
        lines = choice.lines;
}

using Lines = std::vector<std::string>;

struct Case {
    const char *what;
    Lines read;
    Lines expected;
    std::vector<std::vector<float>> confidence;
};

} // namespace

TEST(ZoneLookAlikes, SettlesLookAlikesByPositionAndCheckDigit)
{
    const Case cases[] = {
        {"digits in names and letters in dates of a passport",
         {"P<UT0ER1KSS0N<<ANNA<MAR1A<<<<<<<<<<<<<<<<<<<",
          "L898902C36UT07408I22F12O4159ZE184226B<<<<<1O"},
         {"P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<",
          "L898902C36UTO7408122F1204159ZE184226B<<<<<10"},
         {}},
        {"the number of a card of three lines",
         {"IDBEL59O330101085020100200<<<<", "85O2016F0901015BEL<<<<<<<<<<<8",
          "VAN<DER<VELDEN<<GREET<HILDE<<<"},
         {"IDBEL590330101085020100200<<<<", "8502016F0901015BEL<<<<<<<<<<<8",
          "VAN<DER<VELDEN<<GREET<HILDE<<<"},
         {}},
        {"a number that passes its check stays as read",
         {"P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<",
          "L898902C36UTO7408122F1204159ZE184226B<<<<<10"},
         {"P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<",
          "L898902C36UTO7408122F1204159ZE184226B<<<<<10"},
         {}},
        {"a misread check digit does not turn a clean number into look-alikes",
         // "U1Z34S67B" would pass the check digit 3 with three changes.
         {"P<TURYILMAZ<<AYSE<<<<<<<<<<<<<<<<<<<<<<<<<<<",
          "U123456783TUR8501019F3001019<<<<<<<<<<<<<<04"},
         {"P<TURYILMAZ<<AYSE<<<<<<<<<<<<<<<<<<<<<<<<<<<",
          "U123456783TUR8501019F3001019<<<<<<<<<<<<<<04"},
         {}},
        {"lines of another length are no zone",
         {"P<UT0ER1KSS0N", "L898902C36"},
         {"P<UT0ER1KSS0N", "L898902C36"},
         {}},
        {"a zone with a line missing is left alone",
         {"IDBEL59O330101085020100200<<<<", "VAN<DER<VELDEN<<GREET<HILDE<<<"},
         {"IDBEL59O330101085020100200<<<<", "VAN<DER<VELDEN<<GREET<HILDE<<<"},
         {}},
    };
    for (const Case &c : cases) {
        Lines lines = c.read;
        ApplyZoneRules(lines, c.confidence);
        EXPECT_EQ(lines, c.expected) << c.what;
    }
}

TEST(ZoneLookAlikes, TwoEquallyGoodNumbersAreToldApartOnlyBySureness)
{
    // A number whose first "Z" was read as "2"; the check digit is the one
    // printed for the true number.
    const std::string truth = "Z89218241";
    const char check = static_cast<char>('0' + ZoneCheckDigit(truth));
    const std::string names = "P<TURINCE<<SULEYMAN<<<<<<<<<<<<<<<<<<<<<<<<<";
    const std::string tail = "TUR9811049M310811467403491408<<<40";
    const std::string misread = "289218241";
    // Every single look-alike change that passes the check competes.
    int passing = 0;
    for (std::size_t k = 0; k < misread.size(); ++k) {
        std::string candidate = misread;
        const char c = candidate[k];
        candidate[k] = c == '2' ? 'Z' : c == '8' ? 'B' : c == '1' ? 'I' : c;
        if (candidate != misread && ZoneCheckDigit(candidate) == check - '0')
            ++passing;
    }
    ASSERT_GE(passing, 1);

    std::vector<float> sure(44, 99.0f);
    sure[0] = 40.0f; // the reader doubted the first character
    Lines lines = {names, misread + check + tail};
    ApplyZoneRules(lines, {std::vector<float>(44, 99.0f), sure});
    EXPECT_EQ(lines[1].substr(0, 9), truth);

    if (passing > 1) {
        // Without a doubted character no change is clearly better.
        lines = {names, misread + check + tail};
        ApplyZoneRules(lines, {std::vector<float>(44, 99.0f), std::vector<float>(44, 99.0f)});
        EXPECT_EQ(lines[1].substr(0, 9), misread);
    }
}

TEST(ZoneLookAlikes, CheckDigitsFollowTheWeights)
{
    EXPECT_EQ(ZoneCheckDigit("L898902C3"), 6);
    EXPECT_EQ(ZoneCheckDigit("740812"), 2);
    EXPECT_EQ(ZoneCheckDigit("<<<<<<"), 0);
}

namespace {

std::string withCheck(const std::string &field)
{
    return field + static_cast<char>('0' + ZoneCheckDigit(field));
}

// A passport's second line with every check digit computed.
std::string passportLine2(const std::string &number, const std::string &personal)
{
    const std::string n = withCheck(number), b = withCheck("740812"), e = withCheck("300415");
    const std::string p = withCheck(personal);
    return n + "UTO" + b + "F" + e + p + std::to_string(ZoneCheckDigit(n + b + e + p));
}

struct Rival {
    int line;
    int position;
    char rival;
    float fit;
};

// Every character read fits 0.9, nothing else at all but the rivals given.
std::vector<std::vector<ZoneCellScores>> cellsOf(const Lines &lines,
                                                 const std::vector<Rival> &rivals)
{
    std::vector<std::vector<ZoneCellScores>> cells;
    for (const std::string &line : lines) {
        cells.emplace_back();
        for (const char c : line)
            cells.back().push_back(scoresOf(c, 90.0f));
        for (ZoneCellScores &cell : cells.back())
            for (float &s : cell.score)
                s = s < 0.9f ? -1.0f : s; // no look-alikes but the rivals
    }
    for (const Rival &r : rivals)
        cells[r.line][r.position].score[ZoneAlphabetIndex(r.rival)] = r.fit;
    return cells;
}

} // namespace

// A rival that fits nearly as well is a doubt when no check digit rules it
// out: an "S" for an "8" passes every check digit at every weight, an "O" for
// a "0" passes together with a "7" for a "Z" three places on, and names have
// no check digit. A rival that would break its check digit, or that fits
// clearly worse, is none.
TEST(ZoneLookAlikes, UnsureCharactersTheCheckDigitsCannotSettleAreDoubts)
{
    const std::string names = "P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<";
    const std::string second = passportLine2("L898902C3", "0AZ123<<<<<<<<");
    struct Case {
        const char *what;
        std::vector<Rival> rivals;
        std::vector<std::pair<int, int>> doubted;
    };
    const Case cases[] = {
        {"an S for the 8 at weight 3", {{1, 1, 'S', 0.88f}}, {{1, 1}}},
        {"an S for the 8 at weight 7", {{1, 3, 'S', 0.88f}}, {{1, 3}}},
        {"an S that fits clearly worse", {{1, 3, 'S', 0.7f}}, {}},
        {"an O for the 0 alone breaks its check digit", {{1, 28, 'O', 0.89f}}, {}},
        {"an O for the 0 and a 7 for the Z pass together",
         {{1, 28, 'O', 0.89f}, {1, 30, '7', 0.88f}},
         {{1, 28}, {1, 30}}},
        {"a letter of the surname", {{0, 9, 'B', 0.88f}}, {{0, 9}}},
        {"a check digit's rival fails it", {{1, 9, '8', 0.89f}}, {}},
    };
    for (const Case &c : cases) {
        const ZoneChoice choice = ChooseZoneReading(cellsOf({names, second}, c.rivals));
        ASSERT_TRUE(choice.valid()) << c.what;
        ASSERT_EQ(choice.lines, (Lines{names, second})) << c.what;
        std::vector<std::pair<int, int>> doubted;
        for (int line = 0; line < 2; ++line)
            for (int k = 0; k < 44; ++k)
                if (choice.doubts[line][k] != ' ')
                    doubted.emplace_back(line, k);
        EXPECT_EQ(doubted, c.doubted) << c.what;
        for (const Rival &r : c.rivals)
            if (choice.doubts[r.line][r.position] != ' ') {
                EXPECT_EQ(choice.doubts[r.line][r.position], r.rival) << c.what;
            }
    }
}
