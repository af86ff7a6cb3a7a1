#pragma once

#include "recognize/AnchorSearch.h"
#include "recognize/Pattern.h"
#include "recognize/SScanInfo.h"
#include "ocr/SWord.h"

#include <QString>

// Plain, slow transcriptions of the definitions of the distance, the score,
// the anchor search and the alignment. The program's fast forms must give
// exactly their results.
namespace Reference {
int PatternDistance(const Pattern &pattern, const QString &text);
double PatternScore(const Pattern &pattern, const QString &text);
/// `sharingBest`, when given, receives how many hypotheses reached the best sum.
AnchorResult FindAnchor(const SScanInfos &table, const SWords &words, int *sharingBest = nullptr);
QString AlignToTemplate(const QString &tpl, const QString &text);
} // namespace Reference
