#include "recognize/LooseLabel.h"

#include "recognize/TurkishCardNames.h"

#include <QList>

#include <algorithm>

QString LooseLabel::folded(const QString &text)
{
    QString out = TurkishCardNames::transliterate(text.toUpper());
    for (QChar &c : out)
        if (!c.isLetterOrNumber() && c != u'/')
            c = u' ';
    out = out.simplified();
    out.replace(u'ı', u'I');
    out.replace(QStringLiteral(" /"), QStringLiteral("/"));
    out.replace(QStringLiteral("/ "), QStringLiteral("/"));
    return out;
}

int LooseLabel::allowedEdits(qsizetype length)
{
    return length < 5 ? 0 : int(length / 5);
}

namespace {

// The fewest edits that turn `label` into a piece of `text` starting at
// `from`, and that piece's length: the label is aligned in full, the text's
// end is free.
std::pair<int, qsizetype> bestPiece(const QString &text, qsizetype from, const QString &label,
                                    int limit)
{
    const qsizetype m = label.size();
    const qsizetype n = std::min(text.size() - from, m + limit);
    // d[i][j]: edits between label[0..i) and text[from..from+j).
    QList<int> previous(n + 1), current(n + 1);
    for (qsizetype j = 0; j <= n; ++j)
        previous[j] = int(j);
    for (qsizetype i = 1; i <= m; ++i) {
        current[0] = int(i);
        for (qsizetype j = 1; j <= n; ++j) {
            const int change = label[i - 1] == text[from + j - 1] ? 0 : 1;
            current[j] = std::min({previous[j - 1] + change, previous[j] + 1, current[j - 1] + 1});
        }
        std::swap(previous, current);
    }
    int best = limit + 1;
    qsizetype length = 0;
    for (qsizetype j = std::max<qsizetype>(0, m - limit); j <= n; ++j)
        if (previous[j] < best || (previous[j] == best && qAbs(j - m) < qAbs(length - m))) {
            best = previous[j];
            length = j;
        }
    return {best, length};
}

// A piece ends where a word does: "ADI" is no label inside "ADIL".
bool endsWord(const QString &text, qsizetype end)
{
    return end >= text.size() || !text[end].isLetterOrNumber();
}

} // namespace

qsizetype LooseLabel::find(const QString &text, const QString &label, qsizetype *length, int edits)
{
    if (label.isEmpty())
        return -1;
    const int limit = edits >= 0 ? edits : allowedEdits(label.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (at > 0 && text[at - 1].isLetterOrNumber())
            continue;
        if (limit == 0) {
            const bool whole =
                !label.back().isLetterOrNumber() || endsWord(text, at + label.size());
            if (text.mid(at, label.size()) == label && whole) {
                if (length)
                    *length = label.size();
                return at;
            }
            continue;
        }
        const auto [wrong, piece] = bestPiece(text, at, label, limit);
        if (wrong <= limit) {
            if (length)
                *length = piece;
            return at;
        }
    }
    return -1;
}
