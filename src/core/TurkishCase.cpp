#include "core/TurkishCase.h"

namespace {

constexpr char16_t kDottedCapitalI = u'\u0130';
constexpr char16_t kDotlessSmallI = u'\u0131';
constexpr char16_t kCombiningDotAbove = u'\u0307';

} // namespace

QString TurkishCase::fold(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            // Most stored names are plain ASCII capitals: keep this path cheap.
            result.append(QChar(u >= u'a' && u <= u'z' ? u - 32 : u));
        } else if (u == kDotlessSmallI || u == kDottedCapitalI) {
            result.append(QLatin1Char('I'));
        } else if (u == kCombiningDotAbove && !result.isEmpty() &&
                   result.back() == QLatin1Char('I')) {
            // "İ" lower-cased outside Turkish comes as i + U+0307: one letter.
            continue;
        } else {
            result.append(c.toUpper());
        }
    }
    return result;
}

bool TurkishCase::startsWith(const QString &text, const QString &prefix)
{
    return fold(text).startsWith(fold(prefix));
}
