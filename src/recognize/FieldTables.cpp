#include "recognize/FieldTables.h"

#include "core/Box.h"
#include "recognize/Patterns.h"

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
    AddScanInfo(t, 0, 0, Patterns::ptTCNo(), Box::TcNumber);
    AddScanInfo(t, 6, 42, Patterns::ptName(), Box::Surname);
    AddScanInfo(t, 6, 82, Patterns::ptName(), Box::GivenName);
    AddScanInfo(t, 6, 122, Patterns::ptName(), Box::FatherName);
    AddScanInfo(t, 6, 164, Patterns::ptName(), Box::MotherName);
    AddScanInfo(t, -90, 203, Patterns::ptName(), Box::BirthPlace);
    AddScanInfo(t, 102, 203, Patterns::ptDate(), Box::BirthDate);
    AddScanInfo(t, -33, -39, Patterns::ptSeri(), Box::Series);
    AddScanInfo(t, 130, -39, Patterns::ptDigits5(), Box::SerialNumber);
}

void FieldTables::buildBack()
{
    // The four sink rows only help to locate and score the back side.
    SScanInfos &t = m_back;
    const QString sink = Box::Sink;
    AddScanInfo(t, -5, 5, Patterns::ptDigits5(), Box::RegistryFamilyNumber);
    AddScanInfo(t, -97, -96, Patterns::ptName(), Box::RegistryProvince);
    AddScanInfo(t, 86, -94, Patterns::ptName(), Box::RegistryDistrict);
    AddScanInfo(t, -3, -48, Patterns::ptName(), Box::RegistryVillage);
    AddScanInfo(t, -129, 1, Patterns::ptDigits4(), Box::RegistryVolume);
    AddScanInfo(t, 120, 0, Patterns::ptDigits4(), Box::RegistryEntryNumber);
    AddScanInfo(t, -142, -146, Patterns::ptName(), Box::MaritalStatus);
    AddScanInfo(t, -11, -148, Patterns::ptName(), sink);
    AddScanInfo(t, 120, -147, Patterns::ptKan(), Box::BloodGroup);
    AddScanInfo(t, -96, 45, Patterns::ptName(), sink);
    AddScanInfo(t, 87, 49, Patterns::ptName(), sink);
    AddScanInfo(t, -97, 96, Patterns::ptNumber(), sink);
}

void FieldTables::buildZones()
{
    const QString line1 = Box::ZoneLine1;
    const QString line2 = Box::ZoneLine2;
    AddScanInfo(m_pass, 0, 0, Patterns::ptPass1(), line1);
    AddScanInfo(m_pass, 0, 22, Patterns::ptPass2(), line2);
    AddScanInfo(m_ger, 0, 0, Patterns::ptGer1(), line1);
    AddScanInfo(m_ger, 0, 22, Patterns::ptGer2(), line2);
    AddScanInfo(m_bel, 0, 0, Patterns::ptBel1(), line1);
    AddScanInfo(m_bel, 0, 22, Patterns::ptBel2(), line2);
    AddScanInfo(m_bel, 0, 44, Patterns::ptBel3(), Box::ZoneLine3);
    AddScanInfo(m_td1, 0, 0, Patterns::ptTd1Line1(), line1);
    AddScanInfo(m_td1, 0, 22, Patterns::ptTd1Line2(), line2);
    AddScanInfo(m_td1, 0, 44, Patterns::ptBel3(), Box::ZoneLine3);
    AddScanInfo(m_td2, 0, 0, Patterns::ptTd2Line1(), line1);
    AddScanInfo(m_td2, 0, 22, Patterns::ptTd2Line2(), line2);
}
