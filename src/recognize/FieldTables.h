#pragma once

#include "recognize/SScanInfo.h"

/// The field tables of the layouts recognised without set-up. Built once
/// when the main window is created and only read afterwards.
class FieldTables
{
public:
    FieldTables();

    const SScanInfos &front() const { return m_front; } ///< Turkish card, front
    const SScanInfos &back() const { return m_back; }   ///< Turkish card, back
    const SScanInfos &pass() const { return m_pass; }   ///< passport zone
    const SScanInfos &ger() const { return m_ger; }     ///< German card zone
    const SScanInfos &bel() const { return m_bel; }     ///< Belgian card zone
    /// Zones of any state by the standard positions, beside the two cards'.
    const SScanInfos &td1() const { return m_td1; } ///< three lines of 30
    const SScanInfos &td2() const { return m_td2; } ///< two lines of 36

private:
    void buildFront();
    void buildBack();
    void buildZones();

    SScanInfos m_front;
    SScanInfos m_back;
    SScanInfos m_pass;
    SScanInfos m_ger;
    SScanInfos m_bel;
    SScanInfos m_td1;
    SScanInfos m_td2;
};
