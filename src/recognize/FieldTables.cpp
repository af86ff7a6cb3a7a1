#include "FieldTables.h"

#include "Patterns.h"

// Offsets were measured on the printed documents, in 1/150 inch from the
// first row of each table.

FieldTables::FieldTables()
{
    buildFront();
    buildBack();
    buildZones();
}

void FieldTables::buildFront()
{
    SScanInfos &t = m_front;
    AddScanInfo(t, 0, 0, Patterns::ptTCNo(), QStringLiteral("EDIT_TCNO"));
    AddScanInfo(t, 6, 42, Patterns::ptName(), QStringLiteral("EDIT_SOYADI"));
    AddScanInfo(t, 6, 82, Patterns::ptName(), QStringLiteral("EDIT_ADI"));
    AddScanInfo(t, 6, 122, Patterns::ptName(), QStringLiteral("EDIT_BABAADI"));
    AddScanInfo(t, 6, 164, Patterns::ptName(), QStringLiteral("EDIT_ANAADI"));
    AddScanInfo(t, -90, 203, Patterns::ptName(), QStringLiteral("EDIT_DOGUMYERI"));
    AddScanInfo(t, 102, 203, Patterns::ptDate(), QStringLiteral("EDIT_DOGUMTARIHI"));
    AddScanInfo(t, -33, -39, Patterns::ptSeri(), QStringLiteral("EDIT_SERI"));
    AddScanInfo(t, 130, -39, Patterns::ptDigits5(), QStringLiteral("EDIT_SERINO"));
}

void FieldTables::buildBack()
{
    // The four sink rows only help to locate and score the back side.
    SScanInfos &t = m_back;
    const QString sink = QStringLiteral("EDIT_NULL");
    AddScanInfo(t, -5, 5, Patterns::ptDigits5(), QStringLiteral("EDIT_NKO_AILESIRANO"));
    AddScanInfo(t, -97, -96, Patterns::ptName(), QStringLiteral("EDIT_NKO_IL"));
    AddScanInfo(t, 86, -94, Patterns::ptName(), QStringLiteral("EDIT_NKO_ILCE"));
    AddScanInfo(t, -3, -48, Patterns::ptName(), QStringLiteral("EDIT_NKO_MAHALLEKOY"));
    AddScanInfo(t, -129, 1, Patterns::ptDigits4(), QStringLiteral("EDIT_NKO_CILTNO"));
    AddScanInfo(t, 120, 0, Patterns::ptDigits4(), QStringLiteral("EDIT_NKO_SIRANO"));
    AddScanInfo(t, -142, -146, Patterns::ptName(), QStringLiteral("EDIT_MEDENIHALI"));
    AddScanInfo(t, -11, -148, Patterns::ptName(), sink);
    AddScanInfo(t, 120, -147, Patterns::ptKan(), QStringLiteral("EDIT_KANGRUBU"));
    AddScanInfo(t, -96, 45, Patterns::ptName(), sink);
    AddScanInfo(t, 87, 49, Patterns::ptName(), sink);
    AddScanInfo(t, -97, 96, Patterns::ptNumber(), sink);
}

void FieldTables::buildZones()
{
    const QString line1 = QStringLiteral("EDIT_PASS_LINE1");
    const QString line2 = QStringLiteral("EDIT_PASS_LINE2");
    AddScanInfo(m_pass, 0, 0, Patterns::ptPass1(), line1);
    AddScanInfo(m_pass, 0, 22, Patterns::ptPass2(), line2);
    AddScanInfo(m_ger, 0, 0, Patterns::ptGer1(), line1);
    AddScanInfo(m_ger, 0, 22, Patterns::ptGer2(), line2);
    AddScanInfo(m_bel, 0, 0, Patterns::ptBel1(), line1);
    AddScanInfo(m_bel, 0, 22, Patterns::ptBel2(), line2);
    AddScanInfo(m_bel, 0, 44, Patterns::ptBel3(), QStringLiteral("EDIT_PASS_LINE3"));
    AddScanInfo(m_td1, 0, 0, Patterns::ptTd1Line1(), line1);
    AddScanInfo(m_td1, 0, 22, Patterns::ptTd1Line2(), line2);
    AddScanInfo(m_td1, 0, 44, Patterns::ptBel3(), QStringLiteral("EDIT_PASS_LINE3"));
    AddScanInfo(m_td2, 0, 0, Patterns::ptTd2Line1(), line1);
    AddScanInfo(m_td2, 0, 22, Patterns::ptTd2Line2(), line2);
}
