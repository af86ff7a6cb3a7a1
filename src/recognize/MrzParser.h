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
    /// digits of `currentYear` (or no number at all), else 19.
    static QString formatBirthDate(const QString &yymmdd, const QString &separator,
                                   int currentYear);
    /// YYMMDD as DD<sep>MM<sep>20YY.
    static QString formatExpiryDate(const QString &yymmdd, const QString &separator);

private:
    void writeName(const QString &field);
    QString birthDate(const QString &yymmdd) const;

    IdentityForm &m_form;
    QString m_separator;
    const Clock &m_clock;
    QStringList m_aligned;
};
