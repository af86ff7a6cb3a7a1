#include "recognize/Aligner.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr int MatchScore = 2;
constexpr int MismatchScore = 0;
constexpr int GapScore = -1;

// Which neighbour a cell of the alignment table came from.
enum Step : std::uint8_t { Diagonal, Up, Left };

constexpr QChar Gap = u'_';

} // namespace

bool ClassMatches(QChar templateChar, QChar textChar)
{
    const int bits = templateChar.unicode() & 7;
    const char16_t c = textChar.unicode();
    return ((bits & 4) && c >= u'A' && c <= u'Z') || ((bits & 2) && c >= u'0' && c <= u'9') ||
           ((bits & 1) && c == u'<');
}

// The table holds only weights and the step chosen per cell; the strings of
// the best alignment follow from the steps, walked back from the last cell.
QString AlignToTemplate(const QString &tpl, const QString &text)
{
    const qsizetype m = tpl.size();
    const qsizetype n = text.size();
    const qsizetype width = m + 1;
    thread_local std::vector<int> weight;
    thread_local std::vector<Step> step;
    weight.assign(size_t((m + 1) * (n + 1)), 0);
    step.resize(size_t((m + 1) * (n + 1)));
    for (qsizetype i = 1; i <= m; ++i)
        step[size_t(i)] = Up;
    for (qsizetype j = 1; j <= n; ++j)
        step[size_t(j * width)] = Left;
    for (qsizetype j = 1; j <= n; ++j) {
        const QChar t = text[j - 1];
        int *row = weight.data() + j * width;
        const int *prev = row - width;
        Step *rowStep = step.data() + j * width;
        for (qsizetype i = 1; i <= m; ++i) {
            const int diag =
                prev[i - 1] + (ClassMatches(tpl[i - 1], t) ? MatchScore : MismatchScore);
            const int left = prev[i] + GapScore;
            const int up = row[i - 1] + GapScore;
            if (diag >= left && diag >= up) {
                row[i] = diag;
                rowStep[i] = Diagonal;
            } else if (up >= left) {
                row[i] = up;
                rowStep[i] = Up;
            } else {
                row[i] = left;
                rowStep[i] = Left;
            }
        }
    }
    // Walk back, filling template positions from the end.
    QString reversed;
    reversed.reserve(m);
    qsizetype i = m;
    qsizetype j = n;
    while (i > 0 || j > 0) {
        const Step s = step[size_t(j * width + i)];
        if (s == Left) {
            --j;
            continue;
        }
        // A "_" in the template is skipped like the gaps of the template side.
        if (tpl[i - 1] != Gap)
            reversed.append(s == Diagonal ? text[j - 1] : Gap);
        if (s == Diagonal)
            --j;
        --i;
    }
    std::reverse(reversed.begin(), reversed.end());
    return reversed;
}
