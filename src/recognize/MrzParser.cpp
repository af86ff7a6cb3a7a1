#include "recognize/MrzParser.h"

#include "core/Box.h"
#include "recognize/Aligner.h"
#include "core/Clock.h"
#include "recognize/FieldRepair.h"
#include "core/IdentityForm.h"

#include <cstdlib>
#include <optional>

namespace {

QString withoutFillers(const QString &text)
{
    QString result = text;
    result.remove(u'<');
    return result;
}

QString fillersToBlanks(QString text)
{
    return text.replace(u'<', u' ');
}

QString prepared(const QString &line, const QString &tpl)
{
    return AlignToTemplate(tpl, MrzParser::removeSpaces(line));
}

// Day, month, year cut from YYMMDD by position; short input yields short parts.
QString dayMonth(const QString &yymmdd, const QString &separator)
{
    return yymmdd.mid(4, 2) + separator + yymmdd.mid(2, 2) + separator;
}

} // namespace

MrzParser::MrzParser(IdentityForm &form, QString dateSeparator, const Clock &clock)
    : m_form(form), m_separator(std::move(dateSeparator)), m_clock(clock)
{
}

void MrzParser::placePassport(const QString &rawLine1, const QString &rawLine2)
{
    const QString line1 = prepared(rawLine1, MrzTemplates::tplPass1);
    const QString line2 = prepared(rawLine2, MrzTemplates::tplPass2);
    m_aligned = {line1, line2};
    writeName(line1.mid(5));
    m_form.setText(Box::PassportNumber, withoutFillers(line2.mid(0, 9)));
    m_form.setText(Box::Nationality, withoutFillers(line2.mid(10, 3)));
    m_form.setText(Box::BirthDate, birthDate(line2.mid(13, 6)));
    const QString sex = line2.mid(20, 1);
    m_form.setText(Box::Sex, sex == QLatin1String("<") ? QString() : sex);
    const qsizetype idLength = qMin<qsizetype>(14, line2.size() - 28);
    m_form.setText(Box::PersonalNumber, withoutFillers(line2.mid(28, idLength)));
    m_form.setText(Box::PassportExpiry,
                   formatExpiryDate(line2.mid(21, 6), m_separator, m_clock.today().year()));
}

void MrzParser::placeGermanId(const QString &rawLine1, const QString &rawLine2)
{
    const QString line1 = prepared(rawLine1, MrzTemplates::tplGer1);
    const QString line2 = prepared(rawLine2, MrzTemplates::tplGer2);
    m_aligned = {line1, line2};
    writeName(line1.mid(5));
    m_form.setText(Box::PassportNumber, withoutFillers(line2.mid(0, 9)));
    m_form.setText(Box::BirthDate, birthDate(line2.mid(13, 6)));
    // The old German card carries no nationality field: it is always German.
    m_form.setText(Box::Nationality, QStringLiteral("DEU"));
}

void MrzParser::placeBelgianId(const QString &rawLine1, const QString &rawLine2,
                               const QString &rawLine3)
{
    const QString line1 = prepared(rawLine1, MrzTemplates::tplBel1);
    const QString line2 = prepared(rawLine2, MrzTemplates::tplBel2);
    const QString line3 = prepared(rawLine3, MrzTemplates::tplBel3);
    m_aligned = {line1, line2, line3};
    m_form.setText(Box::PassportNumber, withoutFillers(line1.mid(5, 9)));
    writeName(line3);
    m_form.setText(Box::BirthDate, birthDate(line2.mid(0, 6)));
    m_form.setText(Box::PassportExpiry,
                   formatExpiryDate(line2.mid(8, 6), m_separator, m_clock.today().year()));
    const QString sex = line2.mid(7, 1);
    if (sex == QLatin1String("M") || sex == QLatin1String("F"))
        m_form.setText(Box::Sex, sex);
    m_form.setText(Box::Nationality, QStringLiteral("BEL"));
}

void MrzParser::parse(MrzKind kind, const QStringList &lines)
{
    const auto line = [&lines](int i) { return lines.value(i); };
    switch (kind) {
    case MrzKind::Passport:
        placePassport(line(0), line(1));
        break;
    case MrzKind::German:
        placeGermanId(line(0), line(1));
        break;
    case MrzKind::Belgian:
        placeBelgianId(line(0), line(1), line(2));
        break;
    }
}

std::optional<MrzKind> MrzParser::kindFromCode(const QString &code)
{
    if (code == QLatin1String("PASS"))
        return MrzKind::Passport;
    if (code == QLatin1String("GER"))
        return MrzKind::German;
    if (code == QLatin1String("BEL"))
        return MrzKind::Belgian;
    return std::nullopt;
}

int MrzParser::lineCount(MrzKind kind)
{
    return kind == MrzKind::Belgian ? 3 : 2;
}

QStringList MrzParser::boxesWritten(MrzKind kind)
{
    switch (kind) {
    case MrzKind::Passport:
        return {Box::Surname,   Box::GivenName, Box::PassportNumber, Box::Nationality,
                Box::BirthDate, Box::Sex,       Box::PersonalNumber, Box::PassportExpiry};
    case MrzKind::German:
        return {Box::Surname, Box::GivenName, Box::PassportNumber, Box::BirthDate,
                Box::Nationality};
    case MrzKind::Belgian:
        return {Box::PassportNumber, Box::Surname, Box::GivenName,  Box::BirthDate,
                Box::PassportExpiry, Box::Sex,     Box::Nationality};
    }
    return {};
}

QString MrzParser::removeSpaces(const QString &text)
{
    QString result = text;
    result.remove(u' ');
    return result;
}

MrzParser::Name MrzParser::splitName(const QString &field)
{
    Name name;
    const qsizetype length = field.size();
    // Walk to the first pair of fillers; without one the last character is
    // left for the given names.
    qsizetype p = 0;
    while (p < length - 1 && !(field[p] == u'<' && field[p + 1] == u'<')) {
        name.surname.append(field[p] == u'<' ? QChar(u' ') : field[p]);
        ++p;
    }
    QString given = fillersToBlanks(field.mid(p));
    qsizetype start = 0;
    while (start < given.size() && given[start] == u' ')
        ++start;
    qsizetype end = given.size();
    while (end > start && given[end - 1] == u' ')
        --end;
    name.givenNames = given.mid(start, end - start);
    return name;
}

namespace {

// The date's digit places as digits: a look-alike letter ("O", "I", "S")
// is its digit; empty when a letter that is no look-alike remains.
QString dateDigits(const QString &yymmdd)
{
    QString digits = yymmdd;
    for (QChar &c : digits) {
        c = FieldRepair::LookAlikeDigit(c);
        if (c.isLetter())
            return QString();
    }
    return digits;
}

// The zone's two-digit year, when its digits are readable.
std::optional<int> zoneYear(const QString &yymmdd)
{
    bool isNumber = false;
    const int year = dateDigits(yymmdd).left(2).toInt(&isNumber);
    return isNumber ? std::optional<int>(year) : std::nullopt;
}

// The date as the form shows it, in the nineteen hundreds or the two
// thousands; empty when the zone's date is no date.
QString withCentury(const QString &raw, const QString &separator, bool nineteenth)
{
    const QString yymmdd = dateDigits(raw);
    if (yymmdd.isEmpty())
        return QString();
    return dayMonth(yymmdd, separator) +
           (nineteenth ? QStringLiteral("19") : QStringLiteral("20")) + yymmdd.left(2);
}

} // namespace

QString MrzParser::formatBirthDate(const QString &raw, const QString &separator, int currentYear)
{
    // A birth year cannot lie in the future: "21" read in 2026 is 2021, read
    // in 2020 it is 1921. An unreadable year is taken as recent.
    const std::optional<int> year = zoneYear(raw);
    const bool recent = !year || *year <= currentYear % 100;
    return withCentury(raw, separator, !recent);
}

QString MrzParser::formatExpiryDate(const QString &raw, const QString &separator, int currentYear)
{
    // The century nearest today: "96" read in 2026 is an expired 1996, not 2096.
    const std::optional<int> year = zoneYear(raw);
    const bool earlier =
        year && std::abs(1900 + *year - currentYear) < std::abs(2000 + *year - currentYear);
    return withCentury(raw, separator, earlier);
}

bool MrzParser::birthCenturyUnsettled(const QString &yymmdd, int currentYear)
{
    const std::optional<int> year = zoneYear(yymmdd);
    return year && *year <= currentYear % 100 && currentYear - (1900 + *year) <= kOldestAge;
}

void MrzParser::writeName(const QString &field)
{
    const Name name = splitName(field);
    m_form.setText(Box::Surname, name.surname);
    m_form.setText(Box::GivenName, name.givenNames);
}

QString MrzParser::birthDate(const QString &yymmdd) const
{
    return formatBirthDate(yymmdd, m_separator, m_clock.today().year());
}
