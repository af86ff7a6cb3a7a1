#include "recognize/ZoneReader.h"

#include "core/Box.h"
#include "recognize/AnchorSearch.h"
#include "recognize/FieldTables.h"
#include "recognize/IcaoZoneParser.h"
#include "core/IdentityForm.h"
#include "recognize/CardValueShapes.h"
#include "recognize/ChipBackNames.h"
#include "core/Clock.h"
#include "recognize/ChipFrontColumn.h"
#include "recognize/FieldRepair.h"
#include "recognize/LabelledValue.h"
#include "recognize/TcIdentityNumber.h"
#include "recognize/TurkishCardNames.h"
#include "recognize/ZoneChecks.h"

#include <QCoreApplication>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

// The layout's whole lines as the engine's zone reader hands them, in their
// order down the page; empty unless exactly that many are there. Their order
// is surer than the table's boxes, which on a small print may take the
// second line into the first line's box as well.
QStringList wholeLinesTopDown(MrzKind layout, const SWords &words)
{
    static const QRegularExpression zoneShape(QStringLiteral("^[A-Z0-9<]+$"));
    const int length = layout == MrzKind::Passport ? 44 : layout == MrzKind::German ? 36 : 30;
    QList<const SWord *> found;
    for (const SWord &w : words) {
        const QString text = MrzParser::removeSpaces(w.text);
        if (text.size() == length && text.contains(u'<') && zoneShape.match(text).hasMatch())
            found.append(&w);
    }
    if (found.size() != MrzParser::lineCount(layout))
        return {};
    std::stable_sort(found.begin(), found.end(),
                     [](const SWord *a, const SWord *b) { return a->y1 < b->y1; });
    QStringList lines;
    for (const SWord *w : found)
        lines.append(w->text);
    return lines;
}

// The centuries the page prints beside the birth day and year: "12.12.1912",
// "12 DEC/DEC 1912". A four-digit year ending in the zone's YY, with the
// zone's day shortly before it and the month, a number or a name, between.
QSet<int> printedCenturies(const SWords &words, int day, int yy)
{
    static const QRegularExpression year(QStringLiteral("(?<!\\d)(19|20)(\\d\\d)(?!\\d)"));
    const QRegularExpression dayAndMonth(
        QStringLiteral("(?<!\\d)0?%1(?:\\D{1,3}\\d{1,2}\\D{1,3}|\\D{1,14})$").arg(day));
    QSet<int> centuries;
    for (const SWord &w : words)
        for (auto it = year.globalMatch(w.text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (m.captured(2).toInt() == yy &&
                dayAndMonth.match(w.text.left(m.capturedStart())).hasMatch())
                centuries.insert(m.captured(1).toInt());
        }
    return centuries;
}

} // namespace

ZoneReader::ZoneReader(IdentityForm &form, const FieldTables &tables, MrzParser &parser)
    : m_form(form), m_tables(tables), m_parser(parser)
{
}

QStringList ZoneReader::placedLines(MrzKind layout, const SWords &words) const
{
    QStringList placed = wholeLinesTopDown(layout, words);
    if (placed.isEmpty()) {
        IdentityForm found;
        ScanAndPlace(tableFor(layout, words), words, found);
        for (int i = 1; i <= MrzParser::lineCount(layout); ++i)
            placed.append(found.text(QStringLiteral("EDIT_PASS_LINE") + QString::number(i)));
    }
    return placed;
}

bool ZoneReader::joinsFormsCard(MrzKind layout, const SWords &words) const
{
    return joinsFormsCard(layout, placedLines(layout, words));
}

bool ZoneReader::joinsFormsCard(MrzKind layout, const QStringList &placed) const
{
    return sameTurkishCard(ZoneKind::classify(layout, placed), placed);
}

ZoneOutcome ZoneReader::read(MrzKind layout, const SWords &words)
{
    return read(layout, placedLines(layout, words), words);
}

ZoneOutcome ZoneReader::read(MrzKind layout, const QStringList &placed, const SWords &words)
{
    // The new Turkish card's back joins the record of its front: the names
    // the front printed whole are kept over the zone's plain letters.
    const ZoneKind kind = ZoneKind::classify(layout, placed);
    const bool joined = sameTurkishCard(kind, placed);
    const QString frontSurname = joined ? m_form.text(Box::Surname) : QString();
    const QString frontGiven = joined ? m_form.text(Box::GivenName) : QString();
    // A line the search did not place keeps the box's text, as a box does.
    QStringList lines;
    for (int i = 0; i < placed.size(); ++i) {
        const QString box = QStringLiteral("EDIT_PASS_LINE") + QString::number(i + 1);
        if (!placed[i].isEmpty())
            m_form.setText(box, placed[i]);
        lines.append(m_form.text(box));
    }
    ZoneOutcome outcome = parse(ZoneKind::classify(layout, lines), lines);
    settleBirthCentury(words);
    // The zone writes Turkish names without their letters; the page above
    // it prints them whole.
    if (outcome.kind.kind == ZoneKind::Kind::Passport && outcome.kind.state == QLatin1String("TUR"))
        TurkishCardNames::restoreFromPage(m_form, words);
    if (outcome.kind.kind == ZoneKind::Kind::TurkishCard &&
        outcome.kind.format == ZoneFormat::TD1) {
        readTurkishBack(words, joined, frontSurname, frontGiven);
        outcome.joinedFront = joined;
    }
    return outcome;
}

bool ZoneReader::sameTurkishCard(const ZoneKind &kind, const QStringList &lines) const
{
    if (kind.kind != ZoneKind::Kind::TurkishCard || kind.format != ZoneFormat::TD1)
        return false;
    const QString number =
        TcIdentityNumber::takeFrom(MrzParser::removeSpaces(lines.value(0)).mid(15));
    return !number.isEmpty() && m_form.text(Box::TcNumber) == number &&
           m_form.text(Box::DocumentType) == ZoneKind::typeText(ZoneKind::Kind::TurkishCard);
}

void ZoneReader::readTurkishBack(const SWords &words, bool joined, const QString &frontSurname,
                                 const QString &frontGiven)
{
    // The parents' names stand under bilingual labels, with Turkish letters.
    // A value that is no name (a speck read as "ç") is kept for the clerk,
    // marked.
    const LabelledValue labels(words);
    const ChipBackNames byPlace(words);
    const QStringList mother = {QString::fromUtf8("ANNE ADI"), QStringLiteral("MOTHER'S NAME")};
    const QStringList father = {QString::fromUtf8("BABA ADI"), QStringLiteral("FATHER'S NAME")};
    // "MOTHER'S NAME" is two letters from "FATHER'S NAME": one label found
    // for both belongs to neither surely, and the names' places settle it.
    QString motherRead = labels.find(mother), fatherRead = labels.find(father);
    const bool oneLabelForBoth = !motherRead.isEmpty() && motherRead == fatherRead;
    if (oneLabelForBoth)
        motherRead = fatherRead = QString();
    // Both labels lost (a desk capture): the names by their places. Where
    // one label was read, its neighbour's place is no sure guide.
    const bool byPlaces = motherRead.isEmpty() && fatherRead.isEmpty();
    const auto take = [&](const QString &box, const QString &byLabel) {
        QString name = byLabel;
        if (byPlaces)
            name = box == Box::MotherName ? byPlace.mother() : byPlace.father();
        // A dash or a speck before a name ("- HASAN") is no part of it.
        if (const QString bare = ChipFrontColumn::nameText(name); ChipFrontColumn::nameShape(bare))
            name = bare;
        name = TurkishCardNames::withListedMarks(CardValueShapes::capitals(name),
                                                 TurkishCardNames::List::GivenNames);
        if (name.isEmpty())
            return;
        m_form.setText(box, name);
        // A name known only by its place is the clerk's to compare, as is
        // one a letter or two off a frequent name ("ÇAĞR").
        m_form.setDoubtful(
            box, byPlaces || !ChipFrontColumn::nameShape(name) || name.size() < 3 ||
                     TurkishCardNames::nearListedName(name, TurkishCardNames::List::GivenNames));
    };
    take(Box::MotherName, motherRead);
    take(Box::FatherName, fatherRead);
    // Both names come from the zone's last line: a line misread so that its
    // surname is in doubt ("BWWLLKFS MURAT CEZJJJ") vouches for no given
    // name either ("J").
    if (!joined && m_form.doubtful(Box::Surname) && !m_form.text(Box::GivenName).isEmpty())
        m_form.setDoubtful(Box::GivenName, true, m_form.doubtReason(Box::Surname));
    if (joined)
        TurkishCardNames::merge(m_form, frontSurname, frontGiven, m_form.text(Box::Surname),
                                m_form.text(Box::GivenName));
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
        lengths.append(MrzParser::removeSpaces(line).size());
    outcome.verdict = ZoneChecks::verify(kind.format, kind.isVisa(), aligned, lengths);
    outcome.followsFormat = ZoneChecks::followsFormat(kind.format, kind.isVisa(), aligned);
    // The old German card's zone has no sex or expiry the desk takes from it;
    // only what a parser wrote is answered for.
    outcome.verdict.keepOnly(written);
    // The kind is the issuing state's: a state that is no code at all means
    // the first line was misread, whatever its check digits say, and so may
    // be everything else that line gave.
    if (!ZoneChecks::isStateCode(MrzParser::removeSpaces(lines.value(0)).mid(2, 3))) {
        outcome.verdict.fail(Box::DocumentType);
        for (const QString &box : ZoneChecks::boxesOfLine(kind.format, kind.isVisa(), 0))
            if (written.contains(box))
                outcome.verdict.fail(box);
    }
    if (kind.kind == ZoneKind::Kind::TurkishCard && kind.format == ZoneFormat::TD1) {
        takeTurkishNumber(aligned, outcome.verdict);
    }
    mark(outcome.verdict);
    markDoubts(kind, lines);
    return outcome;
}

void ZoneReader::takeTurkishNumber(const QStringList &aligned, ZoneVerdict &verdict)
{
    // The identity number opens the first line's optional data; its own
    // check digits decide, a misread number is left for the clerk to type.
    const TcIdentityNumber::Settled settled =
        TcIdentityNumber::settle(aligned.value(0).mid(15, 11));
    const QString number = settled.certain ? settled.number : QString();
    m_form.setText(Box::TcNumber, number);
    verdict.note(Box::TcNumber, !number.isEmpty());
}

void ZoneReader::settleBirthCentury(const SWords &words)
{
    // "DD.MM.CCYY" as the parser wrote it, whatever the separator.
    const QString date = m_form.text(Box::BirthDate);
    if (date.size() < 10)
        return;
    const QString yymmdd = date.right(2) + date.mid(3, 2) + date.left(2);
    if (!MrzParser::birthCenturyUnsettled(yymmdd, m_parser.clock().today().year()))
        return;
    const QSet<int> printed = printedCenturies(words, date.left(2).toInt(), date.right(2).toInt());
    if (printed.size() == 1) {
        m_form.setText(Box::BirthDate,
                       date.chopped(4) + QString::number(*printed.begin()) + date.right(2));
        return;
    }
    if (!m_form.doubtful(Box::BirthDate))
        m_form.setDoubtful(Box::BirthDate, true,
                           QCoreApplication::translate(
                               "ZoneReader", "Doğum yılının yüzyılı belirsiz: 19%1 mi 20%1 mi ?")
                               .arg(date.right(2)));
}

void ZoneReader::markDoubts(const ZoneKind &kind, const QStringList &lines)
{
    QMap<QString, QStringList> doubts;
    for (int line = 0; line < lines.size() && m_doubts.size() == lines.size(); ++line) {
        const QString text = MrzParser::removeSpaces(lines[line]);
        const QString &rivals = m_doubts[line];
        if (rivals.size() != text.size() || text.size() != ZoneChecks::lineLength(kind.format))
            continue;
        // The surname runs to the first "<<", the given names follow it.
        const qsizetype namesSplit =
            text.indexOf(QStringLiteral("<<"), kind.format == ZoneFormat::TD1 ? 0 : 5);
        for (qsizetype k = 0; k < text.size(); ++k) {
            if (rivals[k] == u' ')
                continue;
            for (const QString &box : ZoneChecks::boxesAt(kind.format, kind.isVisa(), line, k)) {
                if ((box == Box::Surname && namesSplit >= 0 && k > namesSplit) ||
                    (box == Box::GivenName && (namesSplit < 0 || k < namesSplit)))
                    continue;
                const QString pair = QString(text[k]) + QStringLiteral(" / ") + rivals[k];
                if (!doubts[box].contains(pair))
                    doubts[box].append(pair);
            }
        }
    }
    // Letters that look like digits standing between digits of a number
    // ("UZ7O9391Z", "979DO936Z"): a worn print read so may still pass its
    // check digit, as pairs of look-alikes cancel out. Turkish card serials
    // print a letter among their digits by design ("A12B34567").
    static const QRegularExpression amongDigits(QStringLiteral("\\d([OQDIZSBG]+)\\d"));
    const QStringList numbers = kind.kind == ZoneKind::Kind::TurkishCard
                                    ? QStringList()
                                    : QStringList{Box::PassportNumber, Box::PersonalNumber};
    // A number holding many look-alikes beside its digits ("ODAZDD697",
    // "S94416SDZ") is a worn print's digits read as letters more often than
    // a state's numbering: their check digit can hold by chance.
    static const QRegularExpression lookAlike(QStringLiteral("[OQDIZSBG]"));
    static const QRegularExpression digits(QStringLiteral("\\d"));
    constexpr qsizetype kManyLookAlikes = 3;
    for (const QString &box : numbers) {
        const QString number = m_form.text(box);
        QStringList runs;
        for (auto it = amongDigits.globalMatch(number); it.hasNext();)
            runs.append(it.next().captured(1));
        if (number.count(lookAlike) >= kManyLookAlikes && number.count(digits) >= kManyLookAlikes)
            for (const QChar c : number)
                if (lookAlike.match(QString(c)).hasMatch())
                    runs.append(QString(c));
        for (const QString &letters : runs)
            for (const QChar letter : letters) {
                const QChar digit =
                    letter == u'D' ? QChar(u'0') : FieldRepair::LookAlikeDigit(letter);
                const QString pair = QString(letter) + QStringLiteral(" / ") + digit;
                if (!doubts[box].contains(pair))
                    doubts[box].append(pair);
            }
    }
    for (auto it = doubts.cbegin(); it != doubts.cend(); ++it)
        if (!m_form.doubtful(it.key()))
            m_form.setDoubtful(it.key(), true,
                               QCoreApplication::translate("ZoneReader", "Belirsiz karakter: ") +
                                   it.value().join(u", "));
}

void ZoneReader::mark(const ZoneVerdict &verdict)
{
    for (auto it = verdict.fields.cbegin(); it != verdict.fields.cend(); ++it)
        m_form.setDoubtful(it.key(), !it.value());
}
