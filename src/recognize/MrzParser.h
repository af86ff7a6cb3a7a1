#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class Clock;
class IdentityForm;

/// The three document kinds read from their machine-readable zone alone.
enum class MrzKind { Passport, German, Belgian };

/// Cuts the identity fields out of machine-readable zone lines. Every line is
/// stripped of blanks and aligned to its class template first, so the fields
/// sit at fixed positions even when characters were lost or invented; check
/// digits are not verified. Writes boxes of the identity form only.
class MrzParser
{
public:
    MrzParser(IdentityForm &form, QString dateSeparator, const Clock &clock);

    void placePassport(const QString &line1, const QString &line2);
    void placeGermanId(const QString &line1, const QString &line2);
    void placeBelgianId(const QString &line1, const QString &line2, const QString &line3);
    /// The parser of `kind` on `lines`; missing lines count as empty.
    void parse(MrzKind kind, const QStringList &lines);

    /// "PASS", "GER", "BEL" (as the recognition driver names the kinds).
    static std::optional<MrzKind> kindFromCode(const QString &code);
    static int lineCount(MrzKind kind);
    /// The boxes the parser of `kind` may write, in the order it writes them.
    static QStringList boxesWritten(MrzKind kind);
    /// The lines of the last parse as they were cut: aligned to their templates.
    const QStringList &alignedLines() const { return m_aligned; }
    const QString &dateSeparator() const { return m_separator; }
    const Clock &clock() const { return m_clock; }

    struct Name {
        QString surname;
        QString givenNames;
    };
    static QString removeSpaces(const QString &text);
    /// Surname up to the first "<<", given names after it; "<" becomes a blank.
    static Name splitName(const QString &field);
    /// YYMMDD as DD<sep>MM<sep>CCYY: century 20 when YY is at most the last two
    /// digits of `currentYear` (or no number at all), else 19. A date box
    /// holds digits only: look-alike letters are read as their digits, and a
    /// date still holding a letter gives an empty text (its checks mark it).
    static QString formatBirthDate(const QString &yymmdd, const QString &separator,
                                   int currentYear);
    /// YYMMDD as DD<sep>MM<sep>CCYY with the century that puts the date
    /// nearest `currentYear` (an expired document shows as expired); digits
    /// only, as formatBirthDate.
    static QString formatExpiryDate(const QString &yymmdd, const QString &separator,
                                    int currentYear);
    /// True when a birth year YY fits both centuries: the holder would be
    /// young in the one and at most kOldestAge in the other, so only the
    /// page's printed date can tell.
    static bool birthCenturyUnsettled(const QString &yymmdd, int currentYear);
    static constexpr int kOldestAge = 115;

private:
    void writeName(const QString &field);
    QString birthDate(const QString &yymmdd) const;

    IdentityForm &m_form;
    QString m_separator;
    const Clock &m_clock;
    QStringList m_aligned;
};
