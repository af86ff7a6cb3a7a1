#pragma once

#include "recognize/Pattern.h"

#include <QString>

#include <cstdint>

/// A pattern prepared for repeated measuring: per character class, the bit
/// set of the static positions that accept it. The edit distance then runs
/// bit-parallel (Myers' algorithm in Hyyrö's form for whole strings), one
/// step per text character, with the same result as the full table.
class PatternMatcher
{
public:
    explicit PatternMatcher(const Pattern &pattern);

    int distance(const QString &text) const;
    double score(const QString &text) const;

    /// 0 digit, 1 small, 2 capital, 3 ".", 4 blank, 5 "<", 6 anything else:
    /// class c is accepted by a mask exactly when bit value 2^c is set.
    static int charClass(QChar c);

private:
    int staticDistance(const QString &text) const;

    bool m_dynamic;
    std::int32_t m_dynamicMask;
    int m_length;
    std::uint64_t m_eq[7] = {};
};
