#pragma once

#include <QChar>

#include <array>
#include <cstdint>
#include <initializer_list>

/// How a pattern measures a text: position by position (static) or every
/// character against one class mask (dynamic).
enum class TPatternType { StaticPattern, DynamicPattern };

/// Character-class bits of a pattern position. A character is accepted when
/// any set bit accepts it; letters outside a-z / A-Z are accepted by none.
namespace PatternBits {
constexpr std::int32_t Digit = 1;
constexpr std::int32_t Small = 2;
constexpr std::int32_t Capital = 4;
constexpr std::int32_t Dot = 8;
constexpr std::int32_t Blank = 16;
constexpr std::int32_t Filler = 32; ///< "<"
} // namespace PatternBits

/// What the text of one field looks like.
struct Pattern {
    static constexpr int MaxLength = 45;

    TPatternType patternType = TPatternType::DynamicPattern;
    std::int32_t dpMask = 0;   ///< dynamic: the class bits of every character
    std::int32_t spLength = 0; ///< static: number of positions (at most MaxLength)
    std::array<std::int32_t, MaxLength> spMasks{}; ///< static: bits per position, 0 past spLength

    static Pattern dynamic(std::int32_t mask);
    /// Runs of equal masks: {{mask, count}, ...}; a count over the limit is cut.
    static Pattern fromRuns(std::initializer_list<std::pair<std::int32_t, int>> runs);
};

/// True when any bit of `mask` accepts `c`.
bool CharInMask(std::int32_t mask, QChar c);
