#include "recognize/DocumentRecognizer.h"

#include "core/IdentityForm.h"
#include "recognize/MrzParser.h"
#include "recognize/TurkishCardReader.h"
#include "recognize/TurkishChipFrontReader.h"
#include "recognize/ZoneReader.h"

#include <QCoreApplication>

DocumentRecognizer::DocumentRecognizer(IdentityForm &form, const FieldTables &tables,
                                       QString dateSeparator, const Clock &clock, Progress progress)
    : m_form(form), m_tables(tables), m_dateSeparator(std::move(dateSeparator)), m_clock(clock),
      m_progress(std::move(progress))
{
}

DocumentDecision DocumentRecognizer::decide(const SWords &words, const QString &listing,
                                            double minimum) const
{
    progress(QString());
    DocumentDecision d = DocumentDecision::decide(m_tables, words, listing, minimum);
    // A page the tables left unknown may still show such a zone's two lines,
    // and little else read (a faint print): a card all the same.
    const bool twoLines = d.branch == DocumentDecision::Branch::German ||
                          (d.branch == DocumentDecision::Branch::Unknown && twoZoneLines(words));
    if (twoLines && !twoLineZoneFollowsFormat(words)) {
        d.branch = DocumentDecision::Branch::Unknown;
        d.zoneOfItsOwn = true;
    }
    return d;
}

bool DocumentRecognizer::twoZoneLines(const SWords &words)
{
    // Lines of about 36 characters with fillers in them.
    int lines = 0;
    for (const SWord &w : words) {
        const QString text = MrzParser::removeSpaces(w.text);
        lines += text.size() >= 33 && text.size() <= 39 && text.contains(QStringLiteral("<<"));
    }
    return lines == 2;
}

bool DocumentRecognizer::twoLineZoneFollowsFormat(const SWords &words) const
{
    // Older national cards print two lines of 36 in layouts of their own
    // (the French card's number runs twelve places, its birth date follows
    // the given names). Read by the ICAO positions such a zone gives a wrong
    // number whose check digit may hold by chance; a layout no reader knows
    // goes to the templates instead. The zone is read on a form of its own,
    // so the guest's form is not touched before the branch is settled.
    IdentityForm scratch;
    MrzParser parser(scratch, m_dateSeparator, m_clock);
    return ZoneReader(scratch, m_tables, parser)
        .read(MrzKind::German, placedZone(MrzKind::German, words), words)
        .followsFormat;
}

const QStringList &DocumentRecognizer::placedZone(MrzKind layout, const SWords &words) const
{
    // The same list compares equal at once (it shares its data).
    if (!m_placed || m_placed->layout != layout || m_placed->words != words) {
        IdentityForm unused;
        MrzParser parser(unused, m_dateSeparator, m_clock);
        m_placed = PlacedZone{layout, words,
                              ZoneReader(unused, m_tables, parser).placedLines(layout, words)};
    }
    return m_placed->lines;
}

bool DocumentRecognizer::startsNewGuest(const DocumentDecision &decision, const SWords &words) const
{
    using Branch = DocumentDecision::Branch;
    switch (decision.branch) {
    case Branch::TurkishBack:
        return false; // the old card's back adds to its front
    case Branch::TurkishChipFront:
        return !TurkishChipFrontReader(m_form, m_dateSeparator).joinsFormsCard(words);
    case Branch::Passport:
    case Branch::German:
    case Branch::Belgian: {
        IdentityForm unused;
        MrzParser parser(unused, m_dateSeparator, m_clock);
        const MrzKind layout = zoneLayout(decision.branch);
        return !ZoneReader(m_form, m_tables, parser)
                    .joinsFormsCard(layout, placedZone(layout, words));
    }
    case Branch::TurkishFront:
    case Branch::Unknown:
        return true;
    }
    return true;
}

MrzKind DocumentRecognizer::zoneLayout(DocumentDecision::Branch branch)
{
    using Branch = DocumentDecision::Branch;
    return branch == Branch::Passport ? MrzKind::Passport
           : branch == Branch::German ? MrzKind::German
                                      : MrzKind::Belgian;
}

void DocumentRecognizer::read(RecognitionResult &result, const SWords &words,
                              const QStringList &zoneDoubts) const
{
    using Branch = DocumentDecision::Branch;
    const Branch branch = result.decision.branch;
    result.typeText = DocumentDecision::typeText(branch);
    switch (branch) {
    case Branch::TurkishFront:
        TurkishCardReader(m_form, m_tables, m_dateSeparator).readFront(words);
        return;
    case Branch::TurkishBack:
        TurkishCardReader(m_form, m_tables, m_dateSeparator).readBack(words);
        return;
    case Branch::Passport:
    case Branch::German:
    case Branch::Belgian: {
        MrzParser parser(m_form, m_dateSeparator, m_clock);
        const bool passport = branch == Branch::Passport;
        progress(passport ? QCoreApplication::translate("DocumentRecognizer",
                                                        "Pasaport Formatında Yerleştiriliyor...")
                          : QString());
        ZoneReader reader(m_form, m_tables, parser);
        const MrzKind layout = zoneLayout(branch);
        reader.setZoneDoubts(zoneDoubts);
        const ZoneOutcome zone = reader.read(layout, placedZone(layout, words), words);
        // The zone names its own kind: a three-line card of any state
        // scores as the Belgian layout, a two-line one as the German.
        result.typeText = ZoneKind::typeText(zone.kind.kind);
        result.zoneRead = true;
        result.zone = zone.verdict;
        result.joinedOtherSide = zone.joinedFront;
        return;
    }
    case Branch::TurkishChipFront: {
        TurkishChipFrontReader reader(m_form, m_dateSeparator);
        reader.read(words);
        result.joinedOtherSide = reader.joinedBack();
        return;
    }
    case Branch::Unknown:
        return;
    }
}

void DocumentRecognizer::progress(const QString &text) const
{
    if (m_progress)
        m_progress(text);
}
