#include "ReferenceDefinitions.h"

#include "recognize/Aligner.h"

#include <algorithm>
#include <vector>

namespace Reference {

int PatternDistance(const Pattern &p, const QString &text)
{
    const int n = int(text.size());
    if (p.patternType == TPatternType::DynamicPattern) {
        int d = 0;
        for (QChar c : text)
            if (!CharInMask(p.dpMask, c))
                ++d;
        return d;
    }
    const int L = p.spLength;
    std::vector<std::vector<int>> D(size_t(L + 1), std::vector<int>(size_t(n + 1)));
    for (int i = 0; i <= L; ++i)
        D[i][0] = i;
    for (int j = 0; j <= n; ++j)
        D[0][j] = j;
    for (int i = 1; i <= L; ++i)
        for (int j = 1; j <= n; ++j) {
            if (CharInMask(p.spMasks[i - 1], text[j - 1]))
                D[i][j] = D[i - 1][j - 1];
            else
                D[i][j] = 1 + std::min({D[i - 1][j], D[i][j - 1], D[i - 1][j - 1]});
        }
    return D[L][n];
}

double PatternScore(const Pattern &p, const QString &text)
{
    const int n = int(text.size());
    if (n == 0)
        return 0;
    const int d = PatternDistance(p, text);
    double s = double(n - d) / double(n);
    if (s < 0)
        s = 0;
    return s * s;
}

AnchorResult FindAnchor(const SScanInfos &table, const SWords &words, int *sharingBest)
{
    std::vector<double> sums;
    AnchorResult r{0, 0, 0};
    if (table.isEmpty() || words.isEmpty())
        return r;
    double best = -1;
    for (int i = 0; i < words.size(); ++i)
        for (int j = 0; j < table.size(); ++j) {
            const qint64 dx = (qint64(words[i].x1) + words[i].x2) / 2 - table[j].x;
            const qint64 dy = (qint64(words[i].y1) + words[i].y2) / 2 - table[j].y;
            double sum = 0;
            for (int k = 0; k < words.size(); ++k)
                for (int l = 0; l < table.size(); ++l) {
                    const qint64 ex = table[l].x + dx;
                    const qint64 ey = table[l].y + dy;
                    const SWord &w = words[k];
                    if (w.x1 < ex + 10 && w.x2 > ex - 10 && w.y1 < ey + 10 && w.y2 > ey - 10)
                        sum += PatternScore(*table[l].ptrn, w.text);
                }
            sums.push_back(sum);
            if (sum > best) {
                best = sum;
                r = AnchorResult{sum / table.size(), i, j};
            }
        }
    if (sharingBest)
        *sharingBest = int(std::count(sums.begin(), sums.end(), best));
    return r;
}

namespace {
struct MyData {
    QString a;
    QString b;
    int weight = 0;
};
} // namespace

QString AlignToTemplate(const QString &tpl, const QString &text)
{
    const int m = int(tpl.size());
    const int n = int(text.size());
    std::vector<std::vector<MyData>> c(size_t(m + 1), std::vector<MyData>(size_t(n + 1)));
    for (int i = 1; i <= m; ++i)
        c[i][0] = {tpl.left(i), QString(i, u'_'), 0};
    for (int j = 1; j <= n; ++j)
        c[0][j] = {QString(j, u'_'), text.left(j), 0};
    const int scores[2] = {2, 0}; // indexed by "the classes fail to match"
    for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= m; ++i) {
            const int diag =
                c[i - 1][j - 1].weight + scores[ClassMatches(tpl[i - 1], text[j - 1]) ? 0 : 1];
            const int left = c[i][j - 1].weight - 1;
            const int up = c[i - 1][j].weight - 1;
            if (diag >= left && diag >= up)
                c[i][j] = {c[i - 1][j - 1].a + tpl[i - 1], c[i - 1][j - 1].b + text[j - 1], diag};
            else if (up >= left)
                c[i][j] = {c[i - 1][j].a + tpl[i - 1], c[i - 1][j].b + u'_', up};
            else
                c[i][j] = {c[i][j - 1].a + u'_', c[i][j - 1].b + text[j - 1], left};
        }
    const QString &A = c[m][n].a;
    const QString &B = c[m][n].b;
    QString result;
    for (int k = 0; k < A.size(); ++k)
        if (A[k] != u'_')
            result.append(B[k]);
    return result;
}

} // namespace Reference
