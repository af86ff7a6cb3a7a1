#pragma once

#include "recognize/MrzParser.h"
#include "recognize/SScanInfo.h"
#include "ocr/SWord.h"
#include "recognize/ZoneKind.h"
#include "recognize/ZoneVerdict.h"

class FieldTables;
class IdentityForm;

/// What a zone read found: the kind its lines name and what their checks say.
struct ZoneOutcome {
    ZoneKind kind;
    ZoneVerdict verdict;
    bool joinedFront = false; ///< the new Turkish card's back, read into its front's record
    /// The lines have the shape of their format (ZoneChecks::followsFormat);
    /// false for a zone of that size in a layout of its own.
    bool followsFormat = true;
};

/// The reading steps of the zone branches: the zone's field table writes the
/// zone lines into the hidden line boxes; the lines' format and issuing
/// state choose the parser (the kind's own, or the standard positions); the
/// zone's own checks mark the boxes they do not confirm. Type, image and
/// archive name are the driver's.
class ZoneReader
{
public:
    ZoneReader(IdentityForm &form, const FieldTables &tables, MrzParser &parser);

    /// The layout's zone lines among the words: the whole lines the engine
    /// gave, else where the layout's field table places them (an empty text
    /// for a line not found). Placing takes table searches: a caller that
    /// needs the lines more than once places them once and passes them on.
    QStringList placedLines(MrzKind layout, const SWords &words) const;

    /// True when the zone is the back of the Turkish card whose front is in
    /// the form: both sides make one record, so the form is not emptied
    /// before the zone is read.
    bool joinsFormsCard(MrzKind layout, const SWords &words) const;
    /// The same for lines placed already (placedLines).
    bool joinsFormsCard(MrzKind layout, const QStringList &placed) const;

    /// The engine's doubts about the zone's characters (OcrPage::zoneDoubts):
    /// a box holding a character its rival could stand for, with no check
    /// digit to tell them apart, is marked naming both.
    void setZoneDoubts(const QStringList &doubts) { m_doubts = doubts; }

    /// `layout`: the zone layout the field tables chose.
    ZoneOutcome read(MrzKind layout, const SWords &words);
    /// The same for lines placed already (placedLines) among `words`.
    ZoneOutcome read(MrzKind layout, const QStringList &placed, const SWords &words);
    /// Parses `lines` as `kind` says and marks the boxes; the words-free half
    /// of read().
    ZoneOutcome parse(const ZoneKind &kind, const QStringList &lines);

private:
    const SScanInfos &tableFor(MrzKind layout, const SWords &words) const;
    void takeTurkishNumber(const QStringList &aligned, ZoneVerdict &verdict);
    bool sameTurkishCard(const ZoneKind &kind, const QStringList &lines) const;
    void readTurkishBack(const SWords &words, bool joined, const QString &frontSurname,
                         const QString &frontGiven);
    void mark(const ZoneVerdict &verdict);
    void settleBirthCentury(const SWords &words);
    void markDoubts(const ZoneKind &kind, const QStringList &lines);

    IdentityForm &m_form;
    const FieldTables &m_tables;
    MrzParser &m_parser;
    QStringList m_doubts;
};
