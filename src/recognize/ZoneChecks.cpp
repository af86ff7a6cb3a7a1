#include "recognize/ZoneChecks.h"

#include "core/Box.h"
#include "recognize/FieldRepair.h"
#include "ocr/plugins/tesseract/IcaoStateCodes.h"

#include <QDate>

#include <algorithm>

namespace {

enum class Shape { Name, Number, Date, Optional, State, Sex };

// One field at a format's standard position (0-based, in its line).
struct Field {
    const char *box;
    int line;
    int start;
    int length;
    int check; // position of its check digit, -1 for none
    Shape shape;
};

struct Span {
    int line;
    int start;
    int length;
};

struct Layout {
    QList<Field> fields;
    QList<Span> composite; // empty: no composite digit
    Span compositeDigit{0, 0, 0};
};

Layout td3(bool visa)
{
    Layout l;
    l.fields = {{"EDIT_SOYADI", 0, 5, 39, -1, Shape::Name},
                {"EDIT_ADI", 0, 5, 39, -1, Shape::Name},
                {"EDIT_PASS_NO", 1, 0, 9, 9, Shape::Number},
                {"EDIT_PASS_UYRUK", 1, 10, 3, -1, Shape::State},
                {"EDIT_DOGUMTARIHI", 1, 13, 6, 19, Shape::Date},
                {"EDIT_PASS_CINSIYET", 1, 20, 1, -1, Shape::Sex},
                {"EDIT_PASS_EXPIRE", 1, 21, 6, 27, Shape::Date},
                {"EDIT_PASS_IDNO", 1, 28, visa ? 16 : 14, visa ? -1 : 42, Shape::Optional}};
    if (!visa) {
        l.composite = {{1, 0, 10}, {1, 13, 7}, {1, 21, 22}};
        l.compositeDigit = {1, 43, 1};
    }
    return l;
}

Layout td2(bool visa)
{
    Layout l;
    l.fields = {{"EDIT_SOYADI", 0, 5, 31, -1, Shape::Name},
                {"EDIT_ADI", 0, 5, 31, -1, Shape::Name},
                {"EDIT_PASS_NO", 1, 0, 9, 9, Shape::Number},
                {"EDIT_PASS_UYRUK", 1, 10, 3, -1, Shape::State},
                {"EDIT_DOGUMTARIHI", 1, 13, 6, 19, Shape::Date},
                {"EDIT_PASS_CINSIYET", 1, 20, 1, -1, Shape::Sex},
                {"EDIT_PASS_EXPIRE", 1, 21, 6, 27, Shape::Date},
                {"EDIT_PASS_IDNO", 1, 28, visa ? 8 : 7, -1, Shape::Optional}};
    if (!visa) {
        l.composite = {{1, 0, 10}, {1, 13, 7}, {1, 21, 14}};
        l.compositeDigit = {1, 35, 1};
    }
    return l;
}

Layout td1()
{
    Layout l;
    l.fields = {{"EDIT_PASS_NO", 0, 5, 9, 14, Shape::Number},
                {"EDIT_PASS_IDNO", 0, 15, 15, -1, Shape::Optional},
                {"EDIT_DOGUMTARIHI", 1, 0, 6, 6, Shape::Date},
                {"EDIT_PASS_CINSIYET", 1, 7, 1, -1, Shape::Sex},
                {"EDIT_PASS_EXPIRE", 1, 8, 6, 14, Shape::Date},
                {"EDIT_PASS_UYRUK", 1, 15, 3, -1, Shape::State},
                {"EDIT_PASS_IDNO", 1, 18, 11, -1, Shape::Optional},
                {"EDIT_SOYADI", 2, 0, 30, -1, Shape::Name},
                {"EDIT_ADI", 2, 0, 30, -1, Shape::Name}};
    l.composite = {{0, 5, 25}, {1, 0, 7}, {1, 8, 7}, {1, 18, 11}};
    l.compositeDigit = {1, 29, 1};
    return l;
}

Layout layoutOf(ZoneFormat format, bool visa)
{
    switch (format) {
    case ZoneFormat::TD1:
        return td1();
    case ZoneFormat::TD2:
        return td2(visa);
    case ZoneFormat::TD3:
        break;
    }
    return td3(visa);
}

int charValue(QChar c)
{
    if (c == u'<')
        return 0;
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'A' && c <= u'Z')
        return c.unicode() - u'A' + 10;
    return -1;
}

bool shapeHolds(Shape shape, const QString &value)
{
    switch (shape) {
    case Shape::Date:
        return ZoneChecks::possibleDate(value);
    case Shape::State:
        return ZoneChecks::isStateCode(value);
    case Shape::Sex:
        return value.size() == 1 && QStringLiteral("MFX<").contains(value);
    case Shape::Name:
    case Shape::Number:
    case Shape::Optional:
        break;
    }
    return true;
}

// A card number longer than nine characters goes on into the optional data,
// the check position holding "<"; its own check digit ends that run.
bool longNumberHolds(const QString &line)
{
    const QString rest = line.mid(15);
    const qsizetype end = rest.indexOf(u'<');
    const QString tail = end < 0 ? rest : rest.left(end);
    if (tail.isEmpty())
        return false;
    return ZoneChecks::holds(line.mid(5, 9) + tail.chopped(1), tail.back());
}

bool fieldHolds(const Field &f, ZoneFormat format, const QStringList &lines)
{
    const QString line = lines.value(f.line);
    const QString value = line.mid(f.start, f.length);
    if (value.size() < f.length || value.contains(u'_'))
        return false;
    if (!shapeHolds(f.shape, value))
        return false;
    if (f.check < 0)
        return true;
    const QChar digit = line.at(f.check);
    if (format == ZoneFormat::TD1 && f.shape == Shape::Number && digit == u'<')
        return longNumberHolds(line);
    return ZoneChecks::holds(value, digit);
}

bool compositeHolds(const Layout &l, const QStringList &lines)
{
    if (l.composite.isEmpty())
        return true;
    QString data;
    for (const Span &s : l.composite)
        data += lines.value(s.line).mid(s.start, s.length);
    const QString digit = lines.value(l.compositeDigit.line).mid(l.compositeDigit.start, 1);
    return !digit.isEmpty() && ZoneChecks::holds(data, digit.front());
}

} // namespace

ZoneVerdict ZoneChecks::verify(ZoneFormat format, bool visa, const QStringList &aligned,
                               const QList<qsizetype> &rawLengths)
{
    const Layout l = layoutOf(format, visa);
    ZoneVerdict v;
    for (const Field &f : l.fields)
        v.note(QString::fromLatin1(f.box), fieldHolds(f, format, aligned));
    v.compositeHolds = compositeHolds(l, aligned);
    // When every field's own digit holds, a failed composite points at what
    // only it covers: the optional data.
    const bool fieldsHold =
        std::all_of(v.fields.cbegin(), v.fields.cend(), [](bool holds) { return holds; });
    if (!v.compositeHolds && fieldsHold)
        v.fail(Box::PersonalNumber);
    // A line that had to be stretched or shortened into place may have moved
    // any of its fields, check digits and all.
    for (int i = 0; i < rawLengths.size(); ++i) {
        if (rawLengths[i] == lineLength(format))
            continue;
        v.linesWhole = false;
        for (const Field &f : l.fields)
            if (f.line == i)
                v.fail(QString::fromLatin1(f.box));
    }
    return v;
}

bool ZoneChecks::followsFormat(ZoneFormat format, bool visa, const QStringList &aligned)
{
    const Layout l = layoutOf(format, visa);
    int checks = 0, failed = 0, misshapen = 0;
    for (const Field &f : l.fields) {
        if (f.check >= 0) {
            ++checks;
            failed += fieldHolds(f, format, aligned) ? 0 : 1;
        }
        const QString value = aligned.value(f.line).mid(f.start, f.length);
        if (f.shape == Shape::Date) {
            // A worn print turns a date's digits into look-alike letters or
            // into another day: a misread, not another layout. Letters of a
            // name or fillers are another layout.
            for (const QChar c : value) {
                const QChar digit = c == u'D' ? QChar(u'0') : FieldRepair::LookAlikeDigit(c);
                if (digit < u'0' || digit > u'9') {
                    ++misshapen;
                    break;
                }
            }
        } else if (f.shape == Shape::State || f.shape == Shape::Sex) {
            misshapen += shapeHolds(f.shape, value) ? 0 : 1;
        }
    }
    if (!l.composite.isEmpty()) {
        ++checks;
        failed += compositeHolds(l, aligned) ? 0 : 1;
    }
    // A garbled line passes a check digit in ten by chance: half failing is
    // as much as such a zone shows.
    return 2 * failed < checks || misshapen < 2;
}

int ZoneChecks::checkDigit(const QString &field)
{
    static constexpr int weights[] = {7, 3, 1};
    int sum = 0;
    for (qsizetype i = 0; i < field.size(); ++i) {
        const int value = charValue(field[i]);
        if (value < 0)
            return -1;
        sum += value * weights[i % 3];
    }
    return sum % 10;
}

bool ZoneChecks::holds(const QString &field, QChar digit)
{
    const int expected = checkDigit(field);
    if (expected < 0)
        return false;
    if (digit == u'<')
        return expected == 0;
    return digit.isDigit() && digit.unicode() - u'0' == expected;
}

bool ZoneChecks::possibleDate(const QString &yymmdd)
{
    if (yymmdd.size() != 6)
        return false;
    for (QChar c : yymmdd)
        if (c < u'0' || c > u'9')
            return false;
    // A leap year stands in for the unknown century, so 29 February passes.
    return QDate::isValid(2000 + yymmdd.left(2).toInt() % 4, yymmdd.mid(2, 2).toInt(),
                          yymmdd.mid(4, 2).toInt());
}

bool ZoneChecks::isStateCode(const QString &code)
{
    if (code.size() != 3)
        return false;
    return IsIcaoStateCode(code.toLatin1().toStdString());
}

QStringList ZoneChecks::boxesOfLine(ZoneFormat format, bool visa, int line)
{
    QStringList boxes;
    for (const Field &f : layoutOf(format, visa).fields)
        if (f.line == line && !boxes.contains(QString::fromLatin1(f.box)))
            boxes.append(QString::fromLatin1(f.box));
    return boxes;
}

QStringList ZoneChecks::boxesAt(ZoneFormat format, bool visa, int line, int position)
{
    QStringList boxes;
    for (const Field &f : layoutOf(format, visa).fields)
        if (f.line == line && position >= f.start && position < f.start + f.length &&
            !boxes.contains(QString::fromLatin1(f.box)))
            boxes.append(QString::fromLatin1(f.box));
    return boxes;
}

int ZoneChecks::lineLength(ZoneFormat format)
{
    switch (format) {
    case ZoneFormat::TD1:
        return 30;
    case ZoneFormat::TD2:
        return 36;
    case ZoneFormat::TD3:
        break;
    }
    return 44;
}
