#pragma once

#include "recognize/Pattern.h"

#include <QString>

/// How far `text` is from `pattern`: for a dynamic pattern the number of
/// characters its mask rejects; for a static one the edit distance between
/// the pattern's positions and the text's characters, a position matching a
/// character its mask accepts.
int PatternDistance(const Pattern &pattern, const QString &text);

/// ((n - d) / n)² for a text of n characters at distance d, never below 0;
/// an empty text scores 0.
double PatternScore(const Pattern &pattern, const QString &text);
