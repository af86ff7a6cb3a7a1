#pragma once

#include <QString>

/// Class templates of the machine-readable zone lines. Letters by their three
/// low bits: 4 capital, 2 digit, 1 "<" (A "<", B digit, C digit or "<",
/// D capital, E capital or "<", F capital or digit, G any of the three).
namespace MrzTemplates {
inline const QString tplPass1 = QStringLiteral("DEDDDDEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE");
inline const QString tplPass2 = QStringLiteral("FFFFFFFFFBDDDBBBBBBBEBBBBBBBCCGGGGGGGGGGGGCB");
inline const QString tplGer1 = QStringLiteral("DDDAAEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE");
inline const QString tplGer2 = QStringLiteral("BBBBBBBBBBDAABBBBBBBABBBBBBBAAAAAAAB");
inline const QString tplBel1 = QStringLiteral("DDDDDBBBBBBBBBCCCCCCCCCCCCCCCC");
inline const QString tplBel2 = QStringLiteral("BBBBBBBDBBBBBBBDDDCCCCCCCCCCCC");
inline const QString tplBel3 = QStringLiteral("EEEEEEEEEEEEEEEEEEEEEEEEEEEEEE");
} // namespace MrzTemplates

/// True when the class of `templateChar` (its three low bits) accepts
/// `textChar`: bit 4 a capital A-Z, bit 2 a digit, bit 1 "<". Nothing else matches.
bool ClassMatches(QChar templateChar, QChar textChar);

/// Re-cuts `text` to the template: the best global alignment (2 per class
/// match, 0 per mismatch, -1 per gap, leading gaps free; ties prefer the
/// diagonal, then a gap in the text), giving for every template position the
/// text character aligned to it or "_" where there is none. The result has
/// the template's length (template letters are never "_").
QString AlignToTemplate(const QString &templateText, const QString &text);
