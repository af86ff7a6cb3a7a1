#pragma once

// Choosing what a machine-readable zone says from how well every zone
// character fits every position: the best fit that the position's class
// allows, then, where a check digit fails, the nearest alternative reading
// whose check digits hold.

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// The zone's characters, in the order of ZoneCellScores::score.
inline constexpr std::string_view kZoneAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ<";

/// How well each zone character fits one position: higher is better; about
/// 0.9 for a clear print, below 0.5 for a poor fit. -1 rules a character out.
struct ZoneCellScores {
    std::array<float, 37> score{};
    /// How well each character fits its sharp drawing alone, when measured.
    /// The captured templates fit anything blurred rather well, garbage and
    /// a zone upside down too; how sure a reading is, and whether it is a
    /// zone at all, is judged on the drawing as it always was.
    std::array<float, 37> drawn{};
    bool drawnMeasured = false;

    float sureness(int i) const { return drawnMeasured ? drawn[i] : score[i]; }
};

/// Index of a zone character in kZoneAlphabet; -1 for any other.
int ZoneAlphabetIndex(char c);

/// What was chosen.
struct ZoneChoice {
    std::vector<std::string> lines;
    /// How sure the choice is of each character (0-100).
    std::vector<std::vector<float>> confidence;
    int checksPassed = 0;
    int checkCount = 0;
    /// Characters changed from the best fit to make check digits hold.
    int changes = 0;
    /// Per line, the rival of each character the reading is unsure of and no
    /// check digit can rule out (" " where it is sure): an "8" read for an
    /// "S" passes every check digit, so only its fit tells them apart.
    std::vector<std::string> doubts;

    bool valid() const { return checkCount > 0 && checksPassed == checkCount; }
};

/// Chooses the reading of a zone of `cells.size()` lines, each of the same
/// known length (30, 36 or 44; any other shape gives the best fits as they
/// are, unchecked).
///
/// A field whose check digit fails takes the reading, among alternatives
/// that fit almost as well as the best, that changes the fewest characters
/// (one, or two when no single change serves) and loses the least fit; when
/// two such readings are about as good, the field stays as read. A field a
/// check digit cannot settle keeps its best reading, and the choice says so.
ZoneChoice ChooseZoneReading(const std::vector<std::vector<ZoneCellScores>> &cells);
