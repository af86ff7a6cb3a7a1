#include "recognize/FieldRepair.h"

#include "recognize/Aligner.h"

namespace {
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}
bool isCapital(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

} // namespace

namespace FieldRepair {

QChar LookAlikeDigit(QChar c)
{
    switch (c.unicode()) {
    case u'Q':
    case u'O':
        return u'0';
    case u'I':
    case u'l':
        return u'1';
    case u'Z':
        return u'2';
    case u'S':
        return u'5';
    case u'G':
        return u'6';
    case u'B':
        return u'8';
    default:
        return c;
    }
}

QString OcrDigitFix(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        const QChar fixed = LookAlikeDigit(c);
        if (isDigit(fixed) || fixed == u'.' || fixed == u'/' || fixed == u'-')
            result.append(fixed);
    }
    return result;
}

QString FormatDateDigits(const QString &text, const QString &separator)
{
    QString collected;
    int digits = 0;
    for (QChar c : text) {
        if (!isDigit(c))
            continue;
        collected.append(c);
        ++digits;
        if (digits == 2 || digits == 4)
            collected.append(separator);
    }
    return digits == 8 ? collected : text;
}

QString DigitsOnly(const QString &text)
{
    QString result;
    for (QChar c : OcrDigitFix(text))
        if (isDigit(c))
            result.append(c);
    return result;
}

QString FixSeri(const QString &text)
{
    return AlignToTemplate(QStringLiteral("DBB"), text);
}

bool AllDigits(const QString &text)
{
    return std::all_of(text.begin(), text.end(), isDigit);
}

bool IsValidDate(const QString &text)
{
    if (text.isEmpty())
        return true;
    if (text.size() != 10)
        return false;
    for (qsizetype i = 0; i < 10; ++i) {
        const bool dotPlace = i == 2 || i == 5;
        if (dotPlace ? text[i] != u'.' : !isDigit(text[i]))
            return false;
    }
    return true;
}

bool IsValidSeri(const QString &text)
{
    return text.isEmpty() ||
           (text.size() == 3 && isCapital(text[0]) && isDigit(text[1]) && isDigit(text[2]));
}

} // namespace FieldRepair
