#include "ZoneReader.h"

#include "AnchorSearch.h"
#include "FieldTables.h"
#include "IdentityForm.h"

ZoneReader::ZoneReader(IdentityForm &form, const FieldTables &tables, MrzParser &parser,
                       std::function<void()> clearFirst)
    : m_form(form), m_tables(tables), m_parser(parser), m_clearFirst(std::move(clearFirst))
{
}

void ZoneReader::read(MrzKind kind, const SWords &words)
{
    if (m_clearFirst)
        m_clearFirst();
    const SScanInfos &table = kind == MrzKind::Passport ? m_tables.pass()
                              : kind == MrzKind::German ? m_tables.ger()
                                                        : m_tables.bel();
    ScanAndPlace(table, words, m_form);
    QStringList lines;
    for (int i = 1; i <= MrzParser::lineCount(kind); ++i)
        lines.append(m_form.text(QStringLiteral("EDIT_PASS_LINE") + QString::number(i)));
    m_parser.parse(kind, lines);
}
