#include "core/Cp1254.h"

#include <QHash>
#include <QStringDecoder>

namespace {

// 0x80-0x9F; 0 marks bytes the code page leaves undefined (kept as U+0080+n).
constexpr char16_t kHigh80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0,      0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0,      0x0178,
};

char16_t toUnicode(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    if (byte < 0xA0)
        return kHigh80[byte - 0x80] ? kHigh80[byte - 0x80] : char16_t(byte);
    switch (byte) { // the six Turkish letters that differ from Latin-1
    case 0xD0:
        return 0x011E; // Ğ
    case 0xDD:
        return 0x0130; // İ
    case 0xDE:
        return 0x015E; // Ş
    case 0xF0:
        return 0x011F; // ğ
    case 0xFD:
        return 0x0131; // ı
    case 0xFE:
        return 0x015F; // ş
    default:
        return byte;
    }
}

const QHash<char16_t, unsigned char> &reverseTable()
{
    static const QHash<char16_t, unsigned char> table = [] {
        QHash<char16_t, unsigned char> t;
        for (int b = 0x80; b <= 0xFF; ++b)
            t.insert(toUnicode(static_cast<unsigned char>(b)), static_cast<unsigned char>(b));
        return t;
    }();
    return table;
}

} // namespace

QString Cp1254::decode(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char c : bytes)
        text.append(QChar(toUnicode(static_cast<unsigned char>(c))));
    return text;
}

QByteArray Cp1254::encode(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    const auto &reverse = reverseTable();
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80)
            bytes.append(static_cast<char>(u));
        else
            bytes.append(static_cast<char>(reverse.value(u, '?')));
    }
    return bytes;
}

bool Cp1254::isValidUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString ignored = decoder.decode(bytes);
    Q_UNUSED(ignored);
    return !decoder.hasError();
}

namespace {

// Length of the well-formed UTF-8 sequence at `at`; 0 when there is none.
int utf8SequenceAt(const QByteArray &bytes, qsizetype at)
{
    const auto lead = static_cast<unsigned char>(bytes[at]);
    const int length = lead >= 0xC2 && lead <= 0xDF   ? 2
                       : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                      : 0;
    if (length == 0 || at + length > bytes.size())
        return 0;
    return Cp1254::isValidUtf8(bytes.mid(at, length)) ? length : 0;
}

} // namespace

QString Cp1254::decodeMixed(const QByteArray &bytes)
{
    QString text;
    qsizetype at = 0;
    while (at < bytes.size()) {
        if ((bytes[at] & 0x80) == 0) {
            text.append(QLatin1Char(bytes[at++]));
            continue;
        }
        if (const int length = utf8SequenceAt(bytes, at)) {
            text.append(QString::fromUtf8(bytes.mid(at, length)));
            at += length;
        } else {
            text.append(decode(bytes.mid(at++, 1)));
        }
    }
    return text;
}

bool Cp1254::hasUtf8Sequence(const QByteArray &bytes)
{
    for (qsizetype at = 0; at < bytes.size(); ++at)
        if ((bytes[at] & 0x80) != 0 && utf8SequenceAt(bytes, at) > 0)
            return true;
    return false;
}
