#include "recognize/IcaoZoneParser.h"

#include "core/Box.h"
#include "recognize/Aligner.h"
#include "core/Clock.h"
#include "core/IdentityForm.h"
#include "recognize/FieldRepair.h"
#include "recognize/MrzParser.h"

namespace {

QString withoutFillers(QString text)
{
    return text.remove(u'<');
}

QString repeated(char letter, int count)
{
    return QString(count, QLatin1Char(letter));
}

// A number longer than nine characters goes on into the optional data (its
// check position holds "<"); the last character of that run is its digit.
QString td1Number(const QString &line1)
{
    const QString number = withoutFillers(line1.mid(5, 9));
    if (line1.mid(14, 1) != QLatin1String("<") || line1.mid(15, 1) == QLatin1String("<"))
        return number;
    QString tail = line1.mid(15);
    tail = tail.left(tail.indexOf(u'<') < 0 ? tail.size() : tail.indexOf(u'<'));
    return number + tail.chopped(1);
}

// A place that takes only digits holds no letter: a printed "2" read as "Z"
// there is the "2" (the check digits then vouch for it, or the field is
// marked). A digit where letters belong is left as read: some states print
// digits there, and the checks say what holds.
QString settledByClass(const QString &tpl, QString aligned)
{
    for (qsizetype i = 0; i < aligned.size() && i < tpl.size(); ++i)
        if (tpl[i] == u'B')
            aligned[i] = aligned[i] == u'D' ? QChar(u'0') : FieldRepair::LookAlikeDigit(aligned[i]);
    return aligned;
}

} // namespace

IcaoZoneParser::IcaoZoneParser(IdentityForm &form, QString dateSeparator, const Clock &clock)
    : m_form(form), m_separator(std::move(dateSeparator)), m_clock(clock)
{
}

QStringList IcaoZoneParser::templates(ZoneFormat format, bool visa)
{
    // Code, code or filler, state (a capital and two capitals or fillers).
    const QString head = QStringLiteral("DEDEE");
    if (format == ZoneFormat::TD1)
        return {head + repeated('G', 9) + QStringLiteral("C") + repeated('G', 15),
                QStringLiteral("BBBBBBBEBBBBBBBDEE") + repeated('G', 11) + QStringLiteral("B"),
                repeated('E', 30)};
    const QString dates = QStringLiteral("BDEEBBBBBBBEBBBBBBB");
    return {head + repeated('E', 31),
            repeated('G', 9) + dates + (visa ? repeated('G', 8) : repeated('G', 7) + u'B')};
}

void IcaoZoneParser::parse(ZoneFormat format, bool visa, const QStringList &lines)
{
    const QStringList tpl = templates(format, visa);
    m_aligned.clear();
    for (int i = 0; i < tpl.size(); ++i)
        m_aligned.append(settledByClass(
            tpl[i], AlignToTemplate(tpl[i], MrzParser::removeSpaces(lines.value(i)))));
    if (format == ZoneFormat::TD1)
        parseTd1(m_aligned);
    else
        parseTd2(visa, m_aligned);
}

QStringList IcaoZoneParser::boxesWritten()
{
    return {Box::Surname,   Box::GivenName, Box::PassportNumber, Box::Nationality,
            Box::BirthDate, Box::Sex,       Box::PersonalNumber, Box::PassportExpiry};
}

void IcaoZoneParser::parseTd1(const QStringList &l)
{
    const MrzParser::Name name = MrzParser::splitName(l[2]);
    m_form.setText(Box::Surname, name.surname);
    m_form.setText(Box::GivenName, name.givenNames);
    // The personal number sits in the first line's optional data on most
    // cards, in the second line's on some.
    QString optional = withoutFillers(l[0].mid(15, 15));
    if (td1Number(l[0]).size() > 9 || optional.isEmpty())
        optional = withoutFillers(l[1].mid(18, 11));
    writeCommon(td1Number(l[0]), l[1].mid(15, 3), l[1].mid(0, 6), l[1].mid(7, 1), l[1].mid(8, 6),
                optional);
}

void IcaoZoneParser::parseTd2(bool visa, const QStringList &l)
{
    const MrzParser::Name name = MrzParser::splitName(l[0].mid(5));
    m_form.setText(Box::Surname, name.surname);
    m_form.setText(Box::GivenName, name.givenNames);
    writeCommon(withoutFillers(l[1].mid(0, 9)), l[1].mid(10, 3), l[1].mid(13, 6), l[1].mid(20, 1),
                l[1].mid(21, 6), withoutFillers(l[1].mid(28, visa ? 8 : 7)));
}

void IcaoZoneParser::writeCommon(const QString &number, const QString &state, const QString &birth,
                                 const QString &sex, const QString &expiry, const QString &optional)
{
    m_form.setText(Box::PassportNumber, number);
    // Germany writes "D<<"; the German card's own reader, and the desk's
    // tables, know it as "DEU".
    const QString code = withoutFillers(state);
    m_form.setText(Box::Nationality, code == QLatin1String("D") ? QStringLiteral("DEU") : code);
    m_form.setText(Box::BirthDate,
                   MrzParser::formatBirthDate(birth, m_separator, m_clock.today().year()));
    m_form.setText(Box::Sex, sex == QLatin1String("<") ? QString() : sex);
    m_form.setText(Box::PersonalNumber, optional);
    m_form.setText(Box::PassportExpiry,
                   MrzParser::formatExpiryDate(expiry, m_separator, m_clock.today().year()));
}
