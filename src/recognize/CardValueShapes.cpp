#include "recognize/CardValueShapes.h"

#include "recognize/FieldRepair.h"
#include "recognize/TcIdentityNumber.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

QChar asLetter(QChar c)
{
    switch (c.unicode()) {
    case u'0':
        return u'O';
    case u'1':
        return u'I';
    case u'2':
        return u'Z';
    case u'5':
        return u'S';
    case u'6':
        return u'G';
    case u'8':
        return u'B';
    default:
        return c.toUpper();
    }
}

// Where only a digit may stand, more shapes than a date's digits allow are
// taken for one: small letters, a "D" for its round nought, an "A" for 4.
QChar asDigit(QChar c)
{
    switch (c.unicode()) {
    case u'o':
    case u'D':
        return u'0';
    case u'i':
    case u'|':
        return u'1';
    case u'z':
        return u'2';
    case u'A':
        return u'4';
    case u's':
        return u'5';
    case u'b':
        return u'6';
    default:
        return FieldRepair::LookAlikeDigit(c);
    }
}

} // namespace

QString CardValueShapes::seriesByPosition(const QString &text)
{
    QString s = text;
    s.remove(u' ');
    if (s.size() != 3)
        return text;
    return QString(asLetter(s[0])) + asDigit(s[1]) + asDigit(s[2]);
}

bool CardValueShapes::bloodGroupLostItsSign(const QString &text)
{
    static const QRegularExpression signless(QStringLiteral("^(AB|A|B|0) Rh$"));
    return signless.match(text).hasMatch();
}

QString CardValueShapes::capitals(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        out += c == u'i'            ? QString(QChar(0x0130))
               : c == QChar(0x0131) ? QStringLiteral("I")
                                    : QString(c.toUpper());
    return out;
}

bool CardValueShapes::documentNumberShape(const QString &text)
{
    static const QRegularExpression shape(QStringLiteral("^[A-Z][0-9]{2}[A-Z][0-9]{5}$"));
    return shape.match(text).hasMatch();
}

namespace {

QString documentNumberDigitsSettled(QString s)
{
    for (const int k : {1, 2, 4, 5, 6, 7, 8})
        s[k] = asDigit(s[k]);
    return s;
}

} // namespace

QString CardValueShapes::documentNumberByPosition(const QString &text)
{
    QString s = text;
    s.remove(u' ');
    if (s.size() == 9)
        return documentNumberDigitsSettled(s);
    if (s.size() != 10)
        return text;
    // A speck or a letter's edge read as one more character ("Y63RS59230"):
    // the number is what is left when one character goes and the fewest
    // look-alikes need settling, but only when no other number is left so.
    QString found;
    qsizetype fewest = 3 * s.size();
    bool tie = false;
    for (qsizetype k = 0; k < s.size(); ++k) {
        const QString left = QString(s).remove(k, 1);
        const QString shorter = documentNumberDigitsSettled(left);
        if (!documentNumberShape(shorter))
            continue;
        // Each look-alike settled counts twice; a letter that is a digit's
        // look-alike in a letter's place once ("RS" is more likely R and a
        // speck than S and a speck).
        qsizetype settled = 0;
        for (qsizetype i = 0; i < left.size(); ++i)
            settled += left[i] != shorter[i] ? 2 : 0;
        for (const int k : {0, 3})
            settled += asDigit(shorter[k]).isDigit() ? 1 : 0;
        if (settled < fewest) {
            fewest = settled;
            found = shorter;
            tie = false;
        } else if (settled == fewest && shorter != found) {
            tie = true;
        }
    }
    return found.isEmpty() || tie ? text : found;
}

QString CardValueShapes::bloodGroup(const QString &text)
{
    // Group (A, B, AB, 0 or the letter O), then Rh in any case, then the sign.
    static const QRegularExpression shape(
        QStringLiteral("^\\s*(AB|A|B|0|O)[\\s\\-.]*R\\s*[hH]\\s*([+\\-])?"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = shape.match(text);
    if (!m.hasMatch())
        return text;
    QString group = m.captured(1).toUpper();
    if (group == QLatin1String("O"))
        group = QStringLiteral("0");
    return group + QStringLiteral(" Rh") + m.captured(2);
}

QDate CardValueShapes::dateOf(const QString &text)
{
    QString digits;
    int marks = 0;
    for (const QChar c : text.trimmed()) {
        const QChar d = asDigit(c);
        if (d.isDigit())
            digits += d;
        else if (c == u'.' || c == u',' || c == u'/' || c == u'-' || c == u' ')
            ++marks;
        else
            return {};
    }
    // Two dots, each with a blank the page reading may add after it.
    if (digits.size() != 8 || marks > 4)
        return {};
    const int year = digits.mid(4).toInt();
    if (year < 1900 || year > 2099)
        return {};
    return QDate(year, digits.mid(2, 2).toInt(), digits.left(2).toInt());
}

bool CardValueShapes::identityNumberShape(const QString &text)
{
    QString s = text;
    s.remove(u' ');
    int digits = 0;
    for (const QChar c : s)
        digits += c.isDigit() ? 1 : 0;
    return s.size() <= 12 && digits >= 8 && TcIdentityNumber::settle(s).number.size() == 11;
}

bool CardValueShapes::sexShape(const QString &text)
{
    static const QRegularExpression sex(QStringLiteral("^(E\\s*[/|1lI]?\\s*M|K\\s*[/|1lI]?\\s*F)$"),
                                        QRegularExpression::CaseInsensitiveOption);
    return sex.match(text.trimmed()).hasMatch();
}

QString CardValueShapes::sexOf(const QString &text)
{
    // "K/F" is read "KWF", "WF", "KIR", "K#" or "xw": its stroke joins a
    // letter into a W; "E/M" keeps its E or its M.
    const QString t = text.trimmed().toUpper();
    if (t.isEmpty())
        return QString();
    const bool female =
        t.startsWith(u'K') || t.startsWith(u'W') || t.endsWith(u'F') || t.contains(u'W');
    const bool male = t.startsWith(u'E') || t.endsWith(u'M');
    if (female == male)
        return QString();
    return female ? QStringLiteral("F") : QStringLiteral("M");
}

bool CardValueShapes::valueShape(const QString &text)
{
    QString plain = text;
    plain.removeIf([](QChar c) { return !c.isLetterOrNumber(); });
    return identityNumberShape(text) || dateOf(text).isValid() || sexShape(text) ||
           (plain.size() == 9 && documentNumberShape(documentNumberByPosition(plain)));
}

namespace {

// A mark beside a value, no word of the card: no letter or digit, or one
// alone ("67050536652 O ÖZKAN").
bool speck(const QString &token)
{
    return token.size() < 2 ||
           std::none_of(token.begin(), token.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// The phrase's words with where each starts in its text.
struct Token {
    QString text;
    qsizetype at;
};

QList<Token> tokensOf(const QString &text)
{
    QList<Token> tokens;
    qsizetype at = 0;
    for (const QString &t : text.split(u' ')) {
        if (!t.isEmpty())
            tokens.append({t, at});
        at += t.size() + 1;
    }
    return tokens;
}

} // namespace

SWords CardValueShapes::shapesApart(const SWords &words)
{
    SWords out;
    for (const SWord &w : words) {
        const QList<Token> tokens = tokensOf(w.text);
        const bool anyShape = std::any_of(tokens.begin(), tokens.end(),
                                          [](const Token &t) { return valueShape(t.text); });
        if (tokens.size() < 2 || !anyShape || valueShape(w.text)) {
            out.append(w);
            continue;
        }
        const double perChar = double(w.x2 - w.x1) / qMax<qsizetype>(1, w.text.size());
        // Tokens [first, last] as one piece, specks at its ends left out.
        const auto piece = [&](qsizetype first, qsizetype last) {
            while (first <= last && speck(tokens[first].text))
                ++first;
            while (last >= first && speck(tokens[last].text))
                --last;
            if (first > last)
                return;
            const qsizetype from = tokens[first].at;
            const qsizetype to = tokens[last].at + tokens[last].text.size();
            out.append(SWord{w.text.mid(from, to - from), w.x1 + int(from * perChar), w.y1,
                             w.x1 + int(to * perChar), w.y2});
        };
        qsizetype start = 0;
        for (qsizetype k = 0; k < tokens.size(); ++k) {
            if (!valueShape(tokens[k].text))
                continue;
            piece(start, k - 1);
            piece(k, k);
            start = k + 1;
        }
        piece(start, tokens.size() - 1);
    }
    return out;
}
