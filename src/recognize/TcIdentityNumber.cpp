#include "recognize/TcIdentityNumber.h"

#include <QList>

bool TcIdentityNumber::isValid(const QString &number)
{
    if (number.size() != 11 || number.front() == u'0')
        return false;
    int d[11];
    for (int i = 0; i < 11; ++i) {
        if (number[i] < u'0' || number[i] > u'9')
            return false;
        d[i] = number[i].unicode() - u'0';
    }
    const int odd = d[0] + d[2] + d[4] + d[6] + d[8];
    const int even = d[1] + d[3] + d[5] + d[7];
    if (((odd * 7 - even) % 10 + 10) % 10 != d[9])
        return false;
    int sum = 0;
    for (int i = 0; i < 10; ++i)
        sum += d[i];
    return sum % 10 == d[10];
}

QString TcIdentityNumber::takeFrom(const QString &text)
{
    const QString number = text.left(11);
    return isValid(number) ? number : QString();
}

namespace {

// The digits a character of the number may be. Letters have one digit
// they stand for; the first entry is the plain reading.
QString digitsFor(QChar c)
{
    switch (c.unicode()) {
    case u'O':
    case u'o':
    case u'D':
    case u'Q':
    case u'U':
        return QStringLiteral("0");
    case u'I':
    case u'l':
    case u'i':
    case u'|':
    case u'!':
    case u'L':
    case u'T':
    case u'J':
        return QStringLiteral("17");
    case u'Z':
    case u'z':
        return QStringLiteral("2");
    case u'S':
    case u's':
        return QStringLiteral("58");
    case u'G':
    case u'b':
        return QStringLiteral("6");
    case u'B':
        return QStringLiteral("83");
    case u'A':
        return QStringLiteral("4");
    case u'g':
    case u'q':
        return QStringLiteral("9");
    default:
        return c.isDigit() ? QString(c) : QString();
    }
}

// Digits the print or a blur turns into one another.
QString digitLookAlikes(QChar d)
{
    switch (d.unicode()) {
    case u'8':
        return QStringLiteral("3");
    case u'3':
        return QStringLiteral("8");
    case u'5':
        return QStringLiteral("6");
    case u'6':
        return QStringLiteral("5");
    default:
        return QString();
    }
}

} // namespace

TcIdentityNumber::Settled TcIdentityNumber::settle(const QString &text)
{
    QString read = text;
    read.remove(u' ');
    QList<QString> choices;
    QString plain;
    for (const QChar c : read) {
        const QString digits = digitsFor(c);
        if (digits.isEmpty())
            continue; // a stray mark beside the number
        choices.append(digits);
        plain += digits.front();
    }
    if (plain.size() != 11)
        return {plain, false};
    if (isValid(plain))
        return {plain, true};
    // Look-alike letters first: one choice among them that holds settles
    // the number. A digit read as another digit is a guess the clerk checks.
    QStringList holding;
    for (int k = 0; k < 11; ++k)
        for (const QChar d : choices[k].mid(1)) {
            QString candidate = plain;
            candidate[k] = d;
            if (isValid(candidate))
                holding.append(candidate);
        }
    if (holding.size() == 1)
        return {holding.front(), true};
    if (!holding.isEmpty())
        return {plain, false};
    for (int k = 0; k < 11; ++k)
        for (const QChar d : digitLookAlikes(plain[k])) {
            QString candidate = plain;
            candidate[k] = d;
            if (isValid(candidate))
                holding.append(candidate);
        }
    return {holding.size() == 1 ? holding.front() : plain, false};
}
