#pragma once

#include "recognize/ZoneFormat.h"

#include <QString>
#include <QStringList>

class Clock;
class IdentityForm;

/// Cuts the identity fields out of a card or visa zone by the standard
/// positions of its format, for the zones the three original parsers do not
/// know (cards of other states, today's German card, visas). Lines are
/// stripped of blanks and aligned to a class template first, as there.
class IcaoZoneParser
{
public:
    IcaoZoneParser(IdentityForm &form, QString dateSeparator, const Clock &clock);

    /// A card (TD1, TD2) or, with `visa`, the smaller visa (TD2 size).
    void parse(ZoneFormat format, bool visa, const QStringList &lines);
    /// The lines of the last parse, aligned to their templates.
    const QStringList &alignedLines() const { return m_aligned; }
    /// The boxes a parse writes.
    static QStringList boxesWritten();
    /// The templates of `format` (a visa ends in optional data, not a digit).
    static QStringList templates(ZoneFormat format, bool visa);

private:
    void parseTd1(const QStringList &lines);
    void parseTd2(bool visa, const QStringList &lines);
    void writeCommon(const QString &number, const QString &state, const QString &birth,
                     const QString &sex, const QString &expiry, const QString &optional);

    IdentityForm &m_form;
    QString m_separator;
    const Clock &m_clock;
    QStringList m_aligned;
};
