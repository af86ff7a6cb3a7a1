#include "recognize/TurkishCardReader.h"

#include "core/Box.h"
#include "recognize/AnchorSearch.h"
#include "recognize/CardValueShapes.h"
#include "recognize/ChipFrontColumn.h"
#include "recognize/FieldRepair.h"
#include "recognize/FieldTables.h"
#include "core/IdentityForm.h"
#include "recognize/LabelledValue.h"
#include "recognize/LooseLabel.h"
#include "recognize/OldFrontColumn.h"
#include "recognize/ReadingConfidence.h"
#include "recognize/TcIdentityNumber.h"
#include "recognize/TurkishCardNames.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace {

// A placement of the front's field table scoring below this lies too far
// from the card's print to be trusted (the default least type score).
constexpr double kTableFits = 0.65;

// A listed name read with at least this certainty is taken as read.
constexpr int kListedSure = 60;

// Searched in this order; the first hit decides. Short entries such as "ER"
// and "BAR" are meant to catch many names, so the male list goes first.
const QStringList &maleNames()
{
    static const QStringList names = {
        QStringLiteral("KEMAL"),  QStringLiteral("ALİ"),    QStringLiteral("MERT"),
        QStringLiteral("OSMAN"),  QStringLiteral("MEHMET"), QStringLiteral("KADİR"),
        QStringLiteral("HAKAN"),  QStringLiteral("AHMET"),  QStringLiteral("VELİ"),
        QStringLiteral("HASAN"),  QStringLiteral("ATAKAN"), QStringLiteral("ŞABAN"),
        QStringLiteral("ABDUL"),  QStringLiteral("CEM"),    QStringLiteral("MUSTA"),
        QStringLiteral("BAR"),    QStringLiteral("ER"),     QStringLiteral("CÜNEYT"),
        QStringLiteral("LEVENT"), QStringLiteral("FARUK"),  QStringLiteral("FATİH"),
        QStringLiteral("HALİL"),  QStringLiteral("KAZ"),    QStringLiteral("METE"),
        QStringLiteral("MURAT"),  QStringLiteral("NİHAT"),  QStringLiteral("AYKUT"),
        QStringLiteral("ONUR")};
    return names;
}

const QStringList &femaleNames()
{
    static const QStringList names = {
        QStringLiteral("AYŞE"),   QStringLiteral("CANAN"),  QStringLiteral("BERNA"),
        QStringLiteral("DENİZ"),  QStringLiteral("HATİCE"), QStringLiteral("SERAP"),
        QStringLiteral("ZEYNEP"), QStringLiteral("SULTAN"), QStringLiteral("HÜLYA"),
        QStringLiteral("DİLEK"),  QStringLiteral("ELİF"),   QStringLiteral("YASEMİN"),
        QStringLiteral("İREM"),   QStringLiteral("FİLİZ"),  QStringLiteral("ESRA"),
        QStringLiteral("YAĞMUR"), QStringLiteral("RAHİME"), QStringLiteral("EMİNE"),
        QStringLiteral("ÖZLEM")};
    return names;
}

// The old card's labels, each over (or before) its value.
struct OldLabel {
    const QString *box;
    const char *label;
    enum Shape { Name, Date, Number, Identity, Blood, Any } shape;
};

const QList<OldLabel> &frontLabels()
{
    static const QList<OldLabel> list = {
        {&Box::TcNumber, "T.C. KİMLİK NO", OldLabel::Identity},
        {&Box::Surname, "SOYADI", OldLabel::Name},
        {&Box::GivenName, "ADI", OldLabel::Name},
        {&Box::FatherName, "BABA ADI", OldLabel::Name},
        {&Box::MotherName, "ANA ADI", OldLabel::Name},
        {&Box::BirthPlace, "DOĞUM YERİ", OldLabel::Name},
        {&Box::BirthDate, "DOĞUM TARİHİ", OldLabel::Date},
    };
    return list;
}

const QList<OldLabel> &backLabels()
{
    static const QList<OldLabel> list = {
        {&Box::RegistryProvince, "İL", OldLabel::Name},
        {&Box::RegistryDistrict, "İLÇE", OldLabel::Name},
        {&Box::RegistryVillage, "MAHALLE", OldLabel::Any},
        {&Box::RegistryVolume, "CİLT NO", OldLabel::Number},
        {&Box::RegistryFamilyNumber, "AİLE SIRA NO", OldLabel::Number},
        {&Box::RegistryEntryNumber, "SIRA NO", OldLabel::Number},
        {&Box::MaritalStatus, "MEDENİ HALİ", OldLabel::Name},
        {&Box::BloodGroup, "KAN GRUBU", OldLabel::Blood},
    };
    return list;
}

bool fitsShape(const QString &text, OldLabel::Shape shape)
{
    const QString t = text.trimmed();
    switch (shape) {
    case OldLabel::Name:
        return ChipFrontColumn::nameShape(t);
    case OldLabel::Date:
        return CardValueShapes::dateOf(t).isValid();
    case OldLabel::Number:
        return !t.isEmpty() && FieldRepair::DigitsOnly(t).size() * 2 >= t.size();
    case OldLabel::Identity:
        return CardValueShapes::identityNumberShape(t);
    case OldLabel::Blood:
        return CardValueShapes::bloodGroup(t) != t || t.endsWith(QLatin1String("Rh+")) ||
               t.endsWith(QLatin1String("Rh-"));
    case OldLabel::Any:
        break;
    }
    return !t.isEmpty();
}

// A word the table placed that is a label itself ("Soyadı", "ANAADI",
// "BABA ADI." where the positions did not fit) is no value.
bool isAnyLabel(const QString &text)
{
    SWord word;
    word.text = text;
    return LabelledValue::isLabel(word);
}

// Every caption printed on the old card's two sides.
const QStringList &printedLabels()
{
    static const QStringList labels = {QStringLiteral("T.C. KİMLİK NO"),
                                       QStringLiteral("SOYADI"),
                                       QStringLiteral("ADI"),
                                       QStringLiteral("BABA ADI"),
                                       QStringLiteral("ANA ADI"),
                                       QStringLiteral("DOĞUM YERİ"),
                                       QStringLiteral("DOĞUM TARİHİ"),
                                       QStringLiteral("MEDENİ HALİ"),
                                       QStringLiteral("CİNSİYETİ"),
                                       QStringLiteral("DİNİ"),
                                       QStringLiteral("KAN GRUBU"),
                                       QStringLiteral("İL"),
                                       QStringLiteral("İLÇE"),
                                       QStringLiteral("MAHALLE/KÖY"),
                                       QStringLiteral("CİLT NO"),
                                       QStringLiteral("AİLE SIRA NO"),
                                       QStringLiteral("SIRA NO"),
                                       QStringLiteral("VERİLDİĞİ YER"),
                                       QStringLiteral("VERİLİŞ NEDENİ"),
                                       QStringLiteral("VERİLİŞ TARİHİ"),
                                       QStringLiteral("KAYIT NO"),
                                       QStringLiteral("SERİ NO"),
                                       QStringLiteral("NÜFUS CÜZDANI"),
                                       QStringLiteral("T.C. NÜFUS CÜZDANI"),
                                       QStringLiteral("TÜRKİYE CUMHURİYETİ NÜFUS CÜZDANI")};
    return labels;
}

// The words of the back's captions, each alone a value read from the
// caption's remains ("KÖY" of "MAHALLE/KÖY").
const QStringList &captionWords()
{
    static const QStringList words = {
        QStringLiteral("MAHALLE"), QStringLiteral("KOY"),       QStringLiteral("CILT"),
        QStringLiteral("AILE"),    QStringLiteral("SIRA"),      QStringLiteral("MEDENI"),
        QStringLiteral("KAN"),     QStringLiteral("GRUBU"),     QStringLiteral("VERILDIGI"),
        QStringLiteral("VERILIS"), QStringLiteral("NEDENI"),    QStringLiteral("TARIHI"),
        QStringLiteral("KAYIT"),   QStringLiteral("CINSIYETI"), QStringLiteral("ILCE")};
    return words;
}

// The whole value is one of the card's captions, loosely read
// ("MAHALLEMKÖY.", "Doğum Yeri"), or one word of a back caption
// ("MAMALLEMÖ", "KOY"): the value itself was not read. Short words must
// match in full, "HALİL" is no "HALİ"; a long one may have a letter more
// wrong and two more read after it.
bool isPrintedLabel(const QString &text)
{
    const QString value = LooseLabel::folded(text).trimmed();
    if (value.isEmpty())
        return false;
    for (const QString &label : printedLabels()) {
        qsizetype length = 0;
        if (LooseLabel::find(value, LooseLabel::folded(label), &length) == 0 &&
            length >= value.size())
            return true;
    }
    for (const QString &word : captionWords()) {
        const bool longWord = word.size() >= 7;
        qsizetype length = 0;
        const int edits = LooseLabel::allowedEdits(word.size()) + (longWord ? 1 : 0);
        if (LooseLabel::find(value, word, &length, edits) == 0 &&
            length + (longWord ? 2 : 0) >= value.size())
            return true;
    }
    return false;
}

// A value the reading cannot vouch for by its kind: a caption, a registry
// number of fewer than three digits (they are printed with leading zeros),
// a marital state or a blood group none the card prints.
bool doubtfulValue(const QString &text, OldLabel::Shape shape, const QString &box)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    if (isPrintedLabel(t))
        return true;
    if (box == Box::MaritalStatus) {
        static const QStringList states = {QStringLiteral("BEKAR"), QStringLiteral("EVLİ"),
                                           QStringLiteral("DUL"), QStringLiteral("BOŞANMIŞ")};
        return !states.contains(CardValueShapes::capitals(t));
    }
    switch (shape) {
    case OldLabel::Name: {
        // No name or place of the card is shorter than three letters, nor
        // has a word of one letter: "VE" and "M M" are pieces of a word or
        // of the ground.
        const QStringList words = t.split(u' ', Qt::SkipEmptyParts);
        return !ChipFrontColumn::nameShape(t) || t.size() < 3 ||
               std::any_of(words.cbegin(), words.cend(),
                           [](const QString &w) { return w.size() == 1; });
    }
    case OldLabel::Number:
        return t.size() < 3 || FieldRepair::DigitsOnly(t) != t;
    case OldLabel::Identity:
        // Its check digits must hold: "75386477000" is a misread number.
        return !TcIdentityNumber::isValid(t);
    case OldLabel::Any: {
        // Printed in capitals: a value read mostly in small letters
        // ("marin") is the ground or a caption misread. A mark after the
        // last letter ("ISTIKLAK.") is a speck read with a blurred word.
        int letters = 0, small = 0;
        for (const QChar c : t) {
            letters += c.isLetter() ? 1 : 0;
            small += c.isLower() ? 1 : 0;
        }
        const bool speckAfter = t.size() > 1 && t.back().isPunct() && t[t.size() - 2].isLetter();
        return (letters > 0 && 2 * small >= letters) || speckAfter;
    }
    case OldLabel::Blood: {
        static const QRegularExpression group(QStringLiteral("^(0|A|B|AB) Rh[+-]?$"));
        return !group.match(t).hasMatch();
    }
    case OldLabel::Date:
        break;
    }
    return false;
}

// The registry numbers are printed with leading zeros to a fixed width.
int registryDigits(const QString &box)
{
    if (box == Box::RegistryFamilyNumber)
        return 5;
    if (box == Box::RegistryVolume || box == Box::RegistryEntryNumber)
        return 4;
    return 0;
}

// The boxes of one side that hold names or places: no two of them print
// the same word.
QStringList nameBoxes(bool front)
{
    if (front)
        return {Box::Surname, Box::GivenName, Box::FatherName, Box::MotherName, Box::BirthPlace};
    return {Box::RegistryProvince, Box::RegistryDistrict, Box::RegistryVillage};
}

// The list of frequent names a box's value is told by, if any.
std::optional<TurkishCardNames::List> listOf(const QString &box)
{
    if (box == Box::Surname)
        return TurkishCardNames::List::Surnames;
    if (box == Box::GivenName || box == Box::FatherName || box == Box::MotherName)
        return TurkishCardNames::List::GivenNames;
    if (box == Box::RegistryVillage)
        return TurkishCardNames::List::Quarters;
    return std::nullopt;
}

int heightOf(const SWord &w)
{
    return qMax(1, w.y2 - w.y1);
}

bool endsInLetter(const QString &text)
{
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        if (text[i].isLetter())
            return true;
        if (!text[i].isPunct())
            return false;
    }
    return false;
}

// Another word on the same line that touches `w`, leaving no room for a
// blank: the page reading cut one printed word in two (a card turned
// askew), and `w` is only a piece of it.
bool touchesAnotherWord(const SWords &words, const SWord &w)
{
    const int h = heightOf(w);
    for (const SWord &v : words) {
        if (&v == &w || v.text.trimmed().isEmpty())
            continue;
        const int overlap = qMin(w.y2, v.y2) - qMax(w.y1, v.y1);
        if (2 * overlap < qMin(h, heightOf(v)))
            continue;
        const QString text = v.text.trimmed();
        const bool right = v.x1 >= w.x2 - h / 3 && v.x1 - w.x2 <= h / 4 && text[0].isLetter();
        const bool left = v.x2 <= w.x1 + h / 3 && w.x1 - v.x2 <= h / 4 && endsInLetter(text);
        if (right || left)
            return true;
    }
    return false;
}

// `value` (or its first or last word) was read from a word that is a piece
// of a longer printed word.
bool pieceOfLongerWord(const SWords &words, const QString &value)
{
    const QStringList pieces = value.split(u' ', Qt::SkipEmptyParts);
    if (pieces.isEmpty())
        return false;
    for (const SWord &w : words) {
        const QString text = CardValueShapes::capitals(w.text.trimmed());
        if ((text == value || text == pieces.front() || text == pieces.back()) &&
            touchesAnotherWord(words, w))
            return true;
    }
    return false;
}

int wordsReading(const SWords &words, const QString &value)
{
    int n = 0;
    for (const SWord &w : words)
        n += CardValueShapes::capitals(w.text.trimmed()) == value ? 1 : 0;
    return n;
}

// A free word of a name right beside `w` on its line: in capitals, no
// caption, no box's value (`taken`), at most a letter's height away.
const SWord *nameBeside(const SWords &words, const SWord &w, const QStringList &taken)
{
    const int h = heightOf(w);
    for (const SWord &v : words) {
        const QString text = CardValueShapes::capitals(v.text.trimmed());
        if (&v == &w || !ChipFrontColumn::nameShape(v.text.trimmed()) || taken.contains(text) ||
            isAnyLabel(text) || isPrintedLabel(text))
            continue;
        const int overlap = qMin(w.y2, v.y2) - qMax(w.y1, v.y1);
        if (2 * overlap < qMin(h, heightOf(v)))
            continue;
        const int gap = v.x1 >= w.x2 ? v.x1 - w.x2 : w.x1 - v.x2;
        if (gap >= -h / 4 && gap <= h)
            return &v;
    }
    return nullptr;
}

bool containsAny(const QString &text, const QStringList &entries)
{
    for (const QString &entry : entries)
        if (text.contains(entry, Qt::CaseSensitive))
            return true;
    return false;
}

} // namespace

TurkishCardReader::TurkishCardReader(IdentityForm &form, const FieldTables &tables,
                                     QString dateSeparator)
    : m_form(form), m_tables(tables), m_separator(std::move(dateSeparator))
{
}

void TurkishCardReader::readFront(const SWords &words)
{
    const AnchorResult placed = ScanAndPlace(m_tables.front(), words, m_form);
    QStringList vouched = takeByLabels(words, true);
    const bool tableFits = placed.score >= kTableFits;
    if (!tableFits)
        vouched += takeByColumn(words);
    else
        takeSeriesByShape(words);
    joinNameNeighbours(words, true);
    repairFront();
    repairPlaces(true);
    markDoubts(true);
    markWeakValues(words, true);
    markUnsureWords(words, true);
    if (!tableFits)
        markPositionOnly(vouched);
    m_form.setText(Box::Nationality, QStringLiteral("TC"));
    const QString sex = guessSex(m_form.text(Box::GivenName));
    // Without a match the box keeps its text.
    if (!sex.isEmpty())
        m_form.setText(Box::Sex, sex);
}

void TurkishCardReader::readBack(const SWords &words)
{
    ScanAndPlace(m_tables.back(), words, m_form);
    takeByLabels(words, false);
    for (const QString &box :
         {Box::RegistryVolume, Box::RegistryFamilyNumber, Box::RegistryEntryNumber})
        m_form.setText(box, FieldRepair::OcrDigitFix(m_form.text(box)));
    const QString blood = CardValueShapes::bloodGroup(m_form.text(Box::BloodGroup));
    m_form.setText(Box::BloodGroup, blood);
    m_form.setDoubtful(
        Box::BloodGroup, CardValueShapes::bloodGroupLostItsSign(blood),
        QCoreApplication::translate("TurkishCardReader", "Kan grubunun işareti (+ / -) okunamadı"));
    joinNameNeighbours(words, false);
    // Judged as read: a quarter read in small letters is the ground.
    markDoubts(false);
    repairPlaces(false);
    markWeakValues(words, false);
    markUnsureWords(words, false);
}

void TurkishCardReader::markUnsureWords(const SWords &words, bool front)
{
    // The series, the blood group and the marital state have shapes tight
    // enough to tell their own misreads.
    const QStringList boxes =
        front ? QStringList{Box::TcNumber,   Box::Surname,    Box::GivenName, Box::FatherName,
                            Box::MotherName, Box::BirthPlace, Box::BirthDate, Box::SerialNumber}
              : QStringList{Box::RegistryProvince,     Box::RegistryDistrict,
                            Box::RegistryVillage,      Box::RegistryVolume,
                            Box::RegistryFamilyNumber, Box::RegistryEntryNumber};
    for (const QString &box : boxes) {
        const QString value = m_form.text(box);
        if (value.isEmpty() || m_form.doubtful(box))
            continue;
        if (!ReadingConfidence::unsure(words, value))
            continue;
        // A province is one of 81 names: a misread of one is rarely another.
        // A frequent name read a little unsure is that name.
        if ((box == Box::BirthPlace || box == Box::RegistryProvince) &&
            TurkishCardNames::province(value) == value)
            continue;
        const auto list = listOf(box);
        if (list && ReadingConfidence::of(words, value) >= kListedSure &&
            TurkishCardNames::listedName(value, *list))
            continue;
        m_form.setDoubtful(
            box, true,
            QCoreApplication::translate("TurkishCardReader",
                                        "Okuma bu değerden emin değil; kartla karşılaştırın"));
    }
}

void TurkishCardReader::joinNameNeighbours(const SWords &words, bool front)
{
    QStringList taken;
    for (const QString &box : nameBoxes(front))
        taken.append(CardValueShapes::capitals(m_form.text(box).trimmed()));
    const QStringList boxes =
        front ? QStringList{Box::Surname, Box::GivenName, Box::FatherName, Box::MotherName}
              : QStringList{Box::RegistryVillage};
    for (const QString &box : boxes) {
        const QString value = CardValueShapes::capitals(m_form.text(box).trimmed());
        const auto placed = std::find_if(words.cbegin(), words.cend(), [&](const SWord &w) {
            return !value.isEmpty() && CardValueShapes::capitals(w.text.trimmed()) == value;
        });
        if (placed == words.cend())
            continue;
        const SWord *beside = nameBeside(words, *placed, taken);
        if (!beside)
            continue;
        const QString other = CardValueShapes::capitals(beside->text.trimmed());
        const QString joined =
            beside->x1 > placed->x1 ? value + u' ' + other : other + u' ' + value;
        m_form.setText(box, joined);
        taken.append(other);
    }
}

void TurkishCardReader::repairPlaces(bool front)
{
    QStringList boxes = nameBoxes(front);
    if (!front)
        boxes.append(Box::MaritalStatus);
    for (const QString &box : boxes) {
        const QString text = CardValueShapes::capitals(m_form.text(box).trimmed());
        // A province read without its marks, or cut in two ("AN KARA").
        QString province = TurkishCardNames::province(text);
        if (province.isEmpty() && text.contains(u' '))
            province = TurkishCardNames::province(QString(text).remove(u' '));
        const bool place = box == Box::BirthPlace || box == Box::RegistryProvince;
        const std::optional<TurkishCardNames::List> list = listOf(box);
        // A new text drops the box's mark; a doubt about the reading stays.
        const bool doubtful = m_form.doubtful(box);
        const QString reason = m_form.doubtReason(box);
        m_form.setText(box, place && !province.isEmpty() ? province
                            : list ? TurkishCardNames::withListedMarks(text, *list)
                                   : text);
        if (doubtful)
            m_form.setDoubtful(box, true, reason);
    }
}

void TurkishCardReader::markWeakValues(const SWords &words, bool front)
{
    const auto mark = [this](const QString &box, const char *reason) {
        if (!m_form.text(box).isEmpty())
            m_form.setDoubtful(box, true, QCoreApplication::translate("TurkishCardReader", reason));
    };
    const QStringList boxes = nameBoxes(front);
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        const QString value = m_form.text(boxes[i]);
        if (value.isEmpty())
            continue;
        // One word of the page in two boxes: at most one of them is right.
        for (qsizetype j = i + 1; j < boxes.size(); ++j)
            if (m_form.text(boxes[j]) == value && wordsReading(words, value) < 2) {
                mark(boxes[i], "Aynı değer iki alanda; kartla karşılaştırın");
                mark(boxes[j], "Aynı değer iki alanda; kartla karşılaştırın");
            }
        if (const auto list = listOf(boxes[i]);
            list && TurkishCardNames::nearListedName(value, *list))
            mark(boxes[i], "Bilinen bir addan bir iki harfle ayrılıyor; kartla karşılaştırın");
        if (pieceOfLongerWord(words, value))
            mark(boxes[i], "Kelimenin bir parçası okunmuş olabilir; kartla karşılaştırın");
        // A place is one word; a quarter's name of two has no short piece.
        const QStringList pieces = value.split(u' ', Qt::SkipEmptyParts);
        const bool split =
            boxes[i] == Box::RegistryVillage
                ? std::any_of(pieces.cbegin(), pieces.cend(),
                              [&](const QString &p) { return pieces.size() > 1 && p.size() < 4; })
                : boxes[i] != Box::Surname && boxes[i] != Box::GivenName &&
                      boxes[i] != Box::FatherName && boxes[i] != Box::MotherName &&
                      pieces.size() > 1;
        if (split)
            mark(boxes[i], "Kelimenin bir parçası okunmuş olabilir; kartla karşılaştırın");
    }
    if (front)
        return;
    if (TurkishCardNames::province(m_form.text(Box::RegistryProvince)).isEmpty())
        mark(Box::RegistryProvince, "İl adı tanınmadı; kartla karşılaştırın");
    for (const QString &box :
         {Box::RegistryVolume, Box::RegistryFamilyNumber, Box::RegistryEntryNumber})
        if (m_form.text(box).size() != registryDigits(box))
            mark(box, "Numaranın hane sayısı tutmuyor; kartla karşılaştırın");
}

void TurkishCardReader::markPositionOnly(const QStringList &vouched)
{
    for (const QString &box :
         {Box::Surname, Box::GivenName, Box::FatherName, Box::MotherName, Box::BirthPlace})
        if (!m_form.text(box).isEmpty() && !vouched.contains(box))
            m_form.setDoubtful(
                box, true,
                QCoreApplication::translate("TurkishCardReader",
                                            "Yalnızca yerinden okundu; kartla karşılaştırın"));
}

void TurkishCardReader::markDoubts(bool front)
{
    for (const OldLabel &l : front ? frontLabels() : backLabels()) {
        QString text = m_form.text(*l.box);
        // A date is written with the clerk's separator; a piece of one
        // ("2002") is no date.
        if (l.shape == OldLabel::Date && !m_separator.isEmpty())
            text.replace(m_separator, QStringLiteral("."));
        const bool noDate = l.shape == OldLabel::Date && !text.trimmed().isEmpty() &&
                            !CardValueShapes::dateOf(text.trimmed()).isValid();
        if (noDate || doubtfulValue(text, l.shape, *l.box))
            m_form.setDoubtful(
                *l.box, true,
                QCoreApplication::translate("TurkishCardReader",
                                            "Değer biçimine uymuyor; kartla karşılaştırın"));
    }
}

// Where the card's print is shifted from the table's positions, the table
// places nothing, a label, or the value of a neighbouring field: then the
// value under (or beside) the field's own label, when it has the field's
// shape, is taken instead. A value the table placed that has its shape and
// is no other label's value stays.
QStringList TurkishCardReader::takeByLabels(const SWords &words, bool front)
{
    const LabelledValue labels(words);
    const QList<OldLabel> &table = front ? frontLabels() : backLabels();
    QStringList byLabel;
    // A registry number has its printed width.
    const auto wide = [](const QString &box, const QString &text) {
        return registryDigits(box) == 0 ||
               FieldRepair::DigitsOnly(text).size() == registryDigits(box);
    };
    for (const OldLabel &l : table) {
        const QString label = QString::fromUtf8(l.label);
        QString value = labels.find(label, true).trimmed();
        // "CİLT NO" is often read as one word ("GİLTNO").
        if (value.isEmpty() && label.endsWith(QLatin1String(" NO")))
            value = labels.find(QString(label).remove(u' '), true).trimmed();
        byLabel.append(fitsShape(value, l.shape) && !isAnyLabel(value) && wide(*l.box, value)
                           ? value
                           : QString());
    }
    for (qsizetype i = 0; i < table.size(); ++i) {
        const QString placed = m_form.text(*table[i].box).trimmed();
        if (byLabel[i].isEmpty() || placed == byLabel[i])
            continue;
        // What the label search found may be the rest of the placed caption
        // itself ("MKOY" of "MAHALLEMKÖY."): the caption stays, to be marked.
        if (isPrintedLabel(placed) &&
            LooseLabel::folded(placed).contains(LooseLabel::folded(byLabel[i])))
            continue;
        const bool fits = fitsShape(placed, table[i].shape) && !isAnyLabel(placed) &&
                          !isPrintedLabel(placed) && wide(*table[i].box, placed);
        // Numbers may well repeat on one card; names do not stand in two places.
        const bool neighbours = table[i].shape == OldLabel::Name && byLabel.contains(placed);
        if (!fits || neighbours)
            m_form.setText(*table[i].box, byLabel[i]);
    }
    QStringList vouched;
    for (qsizetype i = 0; i < table.size(); ++i)
        if (!byLabel[i].isEmpty() && m_form.text(*table[i].box).trimmed() == byLabel[i])
            vouched.append(*table[i].box);
    return vouched;
}

// The table's placement did not fit: each value the column reading found
// (OldFrontColumn) replaces the table's, and a name the table put in a
// second box, a neighbour's value, is taken out of it.
QStringList TurkishCardReader::takeByColumn(const SWords &words)
{
    const OldFrontColumn column(words);
    const QList<std::pair<const QString *, QString>> values = {
        {&Box::TcNumber, column.identityNumber()},  {&Box::Surname, column.surname()},
        {&Box::GivenName, column.givenName()},      {&Box::FatherName, column.fatherName()},
        {&Box::MotherName, column.motherName()},    {&Box::BirthPlace, column.birthPlace()},
        {&Box::BirthDate, column.birthDate()},      {&Box::Series, column.series()},
        {&Box::SerialNumber, column.serialNumber()}};
    QStringList found, filled;
    for (const auto &[box, value] : values)
        if (!value.isEmpty()) {
            m_form.setText(*box, value);
            found.append(value);
            filled.append(*box);
        }
    for (const auto &[box, value] : values)
        if (value.isEmpty() && found.contains(m_form.text(*box).trimmed()))
            m_form.setText(*box, QString());
    return filled;
}

// The series and its number sit on the row above the identity number, each
// with its own small caption: a table placed a little off takes the caption
// ("ERİ" of "SERİ") or a speck. Where what it placed has not their shapes,
// the words of those shapes on that row are taken.
void TurkishCardReader::takeSeriesByShape(const SWords &words)
{
    static const QRegularExpression seriesShape(QStringLiteral("^[A-Z][0-9OIlSBZ]{2}$"));
    const QString series = m_form.text(Box::Series).trimmed();
    const QString serial = FieldRepair::DigitsOnly(m_form.text(Box::SerialNumber));
    const bool seriesFits = seriesShape.match(series).hasMatch();
    if (seriesFits && serial.size() == 5)
        return;
    const OldFrontColumn column(words);
    if (!seriesFits && !column.series().isEmpty())
        m_form.setText(Box::Series, column.series());
    if (serial.size() != 5 && !column.serialNumber().isEmpty())
        m_form.setText(Box::SerialNumber, column.serialNumber());
}

QString TurkishCardReader::guessSex(const QString &givenName)
{
    if (containsAny(givenName, maleNames()))
        return QStringLiteral("M");
    if (containsAny(givenName, femaleNames()))
        return QStringLiteral("F");
    return QString();
}

void TurkishCardReader::repairFront()
{
    const auto fix = [this](const QString &box, const auto &repair) {
        m_form.setText(box, repair(m_form.text(box)));
    };
    fix(Box::BirthDate, [this](const QString &t) {
        return FieldRepair::FormatDateDigits(FieldRepair::OcrDigitFix(t), m_separator);
    });
    // The check digits choose among the look-alikes; a digit taken for
    // another digit to make them hold is a guess the clerk checks.
    const TcIdentityNumber::Settled number = TcIdentityNumber::settle(m_form.text(Box::TcNumber));
    m_form.setText(Box::TcNumber, number.number);
    if (!number.number.isEmpty() && !number.certain)
        m_form.setDoubtful(
            Box::TcNumber, true,
            QCoreApplication::translate(
                "TurkishCardReader",
                "Kimlik numarasının kontrol haneleri tutmuyor; kartla karşılaştırın"));
    for (const QString &box :
         {Box::Surname, Box::GivenName, Box::FatherName, Box::MotherName, Box::BirthPlace})
        fix(box, CardValueShapes::capitals);
    // An empty series stays empty: aligning nothing would give "___". A
    // letter place that held a digit, or a place left empty, is settled by
    // position and marked: "0" may be O, D or Q.
    const QString series = m_form.text(Box::Series);
    if (!series.isEmpty()) {
        QString read = series;
        read.remove(u' ');
        // The series is printed in capitals and digits: a small letter
        // among them ("Bo04") is a speck of the ground read as a letter.
        QString capitalsOnly = read;
        capitalsOnly.removeIf([](QChar c) { return c.isLower(); });
        if (capitalsOnly.size() == 3)
            read = capitalsOnly;
        // A letter and two digits, with a stray mark read between them
        // ("BO04"): the letter and the last two digits stand.
        const QString tail = read.right(2);
        if (read.size() > 3 && read[0].isLetter() && tail[0].isDigit() && tail[1].isDigit())
            read = read[0] + tail;
        const QString byPosition = CardValueShapes::seriesByPosition(read);
        const QString fixed = FieldRepair::FixSeri(byPosition);
        m_form.setText(Box::Series, fixed);
        m_form.setDoubtful(
            Box::Series,
            read.size() != 3 || !read[0].isLetter() || !FieldRepair::IsValidSeri(fixed),
            QCoreApplication::translate("TurkishCardReader",
                                        "Seri harf ve iki rakam olmalı; kartla karşılaştırın"));
    }
    fix(Box::SerialNumber, FieldRepair::DigitsOnly);
    // The series' number is printed with five digits at least: fewer are
    // a piece of it, or a speck.
    const QString serial = m_form.text(Box::SerialNumber);
    if (!serial.isEmpty() && serial.size() < 5)
        m_form.setDoubtful(
            Box::SerialNumber, true,
            QCoreApplication::translate("TurkishCardReader",
                                        "Seri numarası eksik okundu; kartla karşılaştırın"));
}
