#pragma once

#include "MrzParser.h"
#include "SWord.h"

#include <functional>

class FieldTables;
class IdentityForm;

/// The reading steps of the passport, German and Belgian branches: the zone's
/// field table writes the zone lines into the hidden line boxes, and the
/// kind's parser cuts the fields from them. Type, image and archive name are
/// the driver's.
class ZoneReader
{
public:
    /// `clearFirst` runs before the zone is read (the driver's clear command
    /// guarded by ClearBeforeFront::wanted).
    ZoneReader(IdentityForm &form, const FieldTables &tables, MrzParser &parser,
               std::function<void()> clearFirst);

    void read(MrzKind kind, const SWords &words);

private:
    IdentityForm &m_form;
    const FieldTables &m_tables;
    MrzParser &m_parser;
    std::function<void()> m_clearFirst;
};
