#include "ZoneReader.h"

#include "AnchorSearch.h"
#include "FieldTables.h"
#include "IcaoZoneParser.h"
#include "IdentityForm.h"
#include "TcIdentityNumber.h"
#include "ZoneChecks.h"

ZoneReader::ZoneReader(IdentityForm &form, const FieldTables &tables, MrzParser &parser,
                       std::function<void()> clearFirst)
    : m_form(form), m_tables(tables), m_parser(parser), m_clearFirst(std::move(clearFirst))
{
}

ZoneOutcome ZoneReader::read(MrzKind layout, const SWords &words)
{
    if (m_clearFirst)
        m_clearFirst();
    ScanAndPlace(tableFor(layout, words), words, m_form);
    QStringList lines;
    for (int i = 1; i <= MrzParser::lineCount(layout); ++i)
        lines.append(m_form.text(QStringLiteral("EDIT_PASS_LINE") + QString::number(i)));
    return parse(ZoneKind::classify(layout, lines), lines);
}

const SScanInfos &ZoneReader::tableFor(MrzKind layout, const SWords &words) const
{
    if (layout == MrzKind::Passport)
        return m_tables.pass();
    // The card's own table, or the standard one where that finds the lines better.
    const SScanInfos &own = layout == MrzKind::German ? m_tables.ger() : m_tables.bel();
    const SScanInfos &standard = layout == MrzKind::German ? m_tables.td2() : m_tables.td1();
    return FindAnchor(standard, words).score > FindAnchor(own, words).score ? standard : own;
}

ZoneOutcome ZoneReader::parse(const ZoneKind &kind, const QStringList &lines)
{
    ZoneOutcome outcome{kind, {}};
    QStringList aligned;
    QStringList written;
    if (kind.hasOwnParser()) {
        m_parser.parse(kind.ownParser(), lines);
        aligned = m_parser.alignedLines();
        written = MrzParser::boxesWritten(kind.ownParser());
    } else {
        IcaoZoneParser parser(m_form, m_parser.dateSeparator(), m_parser.clock());
        parser.parse(kind.format, kind.isVisa(), lines);
        aligned = parser.alignedLines();
        written = IcaoZoneParser::boxesWritten();
    }
    QList<qsizetype> lengths;
    for (const QString &line : lines)
        lengths.append(MrzParser::RemoveSpaces(line).size());
    outcome.verdict = ZoneChecks::verify(kind.format, kind.isVisa(), aligned, lengths);
    // The old German card's zone has no sex or expiry the desk takes from it;
    // only what a parser wrote is answered for.
    outcome.verdict.keepOnly(written);
    if (kind.kind == ZoneKind::Kind::TurkishCard && kind.format == ZoneFormat::TD1) {
        takeTurkishNumber(aligned, outcome.verdict);
    }
    mark(outcome.verdict);
    return outcome;
}

void ZoneReader::takeTurkishNumber(const QStringList &aligned, ZoneVerdict &verdict)
{
    // The identity number opens the first line's optional data; its own
    // check digits decide, a misread number is left for the clerk to type.
    const QString number = TcIdentityNumber::takeFrom(aligned.value(0).mid(15));
    m_form.setText(QStringLiteral("EDIT_TCNO"), number);
    verdict.note(QStringLiteral("EDIT_TCNO"), !number.isEmpty());
}

void ZoneReader::mark(const ZoneVerdict &verdict)
{
    for (auto it = verdict.fields.cbegin(); it != verdict.fields.cend(); ++it)
        m_form.setDoubtful(it.key(), !it.value());
}
