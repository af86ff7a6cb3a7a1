#include "recognize/TurkishChipFrontReader.h"

#include "core/Box.h"
#include "recognize/CardValueShapes.h"
#include "recognize/ChipFrontColumn.h"
#include "recognize/ChipFrontEvidence.h"
#include "core/IdentityForm.h"
#include "recognize/LabelledValue.h"
#include "recognize/TcIdentityNumber.h"
#include "recognize/TurkishCardNames.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <optional>
#include <tuple>

namespace {

QString label(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Names of two letters are rare ("ÖZ"); a misread long one often reads so
// ("FS" for "SERKAN"): such a name is the clerk's to compare.
constexpr int kShortestSureName = 3;

QString dateText(const QDate &date, const QString &separator)
{
    return date.toString(QStringLiteral("dd")) + separator + date.toString(QStringLiteral("MM")) +
           separator + date.toString(QStringLiteral("yyyy"));
}

// The card's document number: a letter, two digits, a letter, five digits.
bool isDocumentNumber(const QString &text)
{
    return CardValueShapes::documentNumberShape(text);
}

// The label's value, or the column's where the label was lost or its value
// lacks the field's shape; a misshapen value with nothing better stays, to
// be marked.
QString either(const QString &byLabel, const QString &byColumn, bool (*fits)(const QString &))
{
    if (!byLabel.isEmpty() && fits(byLabel))
        return byLabel;
    return byColumn.isEmpty() ? byLabel : byColumn;
}

// The front prints no check digit: a value its label did not confirm, taken
// by its place in the column alone from print too small to read its label,
// is the clerk's to compare.
QString byPlaceAlone(const QString &byLabel, const QString &taken)
{
    return !taken.isEmpty() && taken != byLabel
               ? QCoreApplication::translate("TurkishChipFrontReader",
                                             "Etiketi okunamadı; kartla karşılaştırın")
               : QString();
}

bool isDate(const QString &text)
{
    return CardValueShapes::dateOf(text).isValid();
}

bool isName(const QString &text)
{
    return ChipFrontColumn::nameShape(text);
}

// A name read with a mark at an end ("ÇAKIR.") is the name; what is no name
// without its marks either stays as read, to be marked.
QString nameRead(const QString &text)
{
    // Another value's shape under a name's label (the birth date under the
    // given name's, the name itself lost) is no name read.
    if (CardValueShapes::valueShape(text))
        return QString();
    const QString name = ChipFrontColumn::nameText(text);
    return isName(name) ? name : text;
}

std::optional<SWord> givenNameLabel(const LabelledValue &labels)
{
    if (auto at = labels.label(label("ADI /")))
        return at;
    return labels.label(QStringLiteral("GIVEN NAME"));
}

bool isNumberLike(const QString &text)
{
    return text.size() >= 6;
}

bool isIdentityNumber(const QString &text)
{
    return CardValueShapes::identityNumberShape(text);
}

TcIdentityNumber::Settled settledNumber(const LabelledValue &labels, const ChipFrontColumn &column)
{
    return TcIdentityNumber::settle(
        either(labels.find(QStringList{label("T.C. KİMLİK NO"), QStringLiteral("IDENTITY NO")}),
               column.identityNumber(), isIdentityNumber));
}

} // namespace

TurkishChipFrontReader::TurkishChipFrontReader(IdentityForm &form, QString dateSeparator)
    : m_form(form), m_separator(std::move(dateSeparator))
{
}

bool TurkishChipFrontReader::joinsFormsCard(const SWords &words) const
{
    const LabelledValue labels(words, LabelledValue::Phrases::ShapesApart);
    return holdsBackOf(
        settledNumber(labels, ChipFrontColumn(labels.words(), givenNameLabel(labels))).number);
}

bool TurkishChipFrontReader::holdsBackOf(const QString &number) const
{
    // The back of this same card already in the form stays: both sides
    // make one record.
    return !number.isEmpty() && m_form.text(Box::DocumentType) == typeText() &&
           m_form.text(Box::TcNumber) == number;
}

bool TurkishChipFrontReader::recognises(const SWords &words)
{
    return ChipFrontEvidence::of(words).recognised();
}

void TurkishChipFrontReader::read(const SWords &words)
{
    const LabelledValue labels(words, LabelledValue::Phrases::ShapesApart);
    const ChipFrontColumn column(labels.words(), givenNameLabel(labels));
    const TcIdentityNumber::Settled tcno = settledNumber(labels, column);
    m_joined = holdsBackOf(tcno.number);
    const QString zoneSurname = m_joined ? m_form.text(Box::Surname) : QString();
    const QString zoneGiven = m_joined ? m_form.text(Box::GivenName) : QString();

    m_form.setText(Box::TcNumber, tcno.number);
    m_form.setDoubtful(
        Box::TcNumber, !tcno.certain,
        TcIdentityNumber::isValid(tcno.number)
            ? QCoreApplication::translate("TurkishChipFrontReader",
                                          "Benzer harf ve rakamlar düzeltildi; kartla "
                                          "karşılaştırın")
            : QCoreApplication::translate("TurkishChipFrontReader",
                                          "TC Kimlik No'nun son iki hanesi tutmuyor"));
    const QString surnameByLabel =
        nameRead(labels.find(QStringList{label("SOYADI"), QStringLiteral("SURNAME")}));
    const QString surname = either(surnameByLabel, column.surname(), isName);
    const QString givenByLabel =
        nameRead(labels.find(QStringList{label("ADI /"), QStringLiteral("GIVEN NAME")}));
    QString given = either(givenByLabel, column.givenName(), isName);
    // The given name lost, the column takes the surname above the birth
    // date for it: the column's word is not both names.
    if (given == surname && !isName(givenByLabel))
        given.clear();
    // Marks the page reading lost on a frequent name are given back
    // ("BUŞRA" → "BÜŞRA"); a reading a letter or two off one is misread.
    using List = TurkishCardNames::List;
    const QString surnameSpelt =
        TurkishCardNames::withListedMarks(CardValueShapes::capitals(surname), List::Surnames);
    const QString givenSpelt =
        TurkishCardNames::withListedMarks(CardValueShapes::capitals(given), List::GivenNames);
    TurkishCardNames::merge(m_form, surnameSpelt, givenSpelt, zoneSurname, zoneGiven);
    // What is no name (a speck, a piece of the photo) stays for the clerk, marked.
    for (const auto &[box, name, list] : {std::tuple{Box::Surname, surnameSpelt, List::Surnames},
                                          {Box::GivenName, givenSpelt, List::GivenNames}})
        if (!name.isEmpty() && (!isName(name) || TurkishCardNames::nearListedName(name, list) ||
                                name.size() < kShortestSureName))
            m_form.setDoubtful(box, true,
                               QCoreApplication::translate("TurkishChipFrontReader",
                                                           "Ad okunamadı; kartla karşılaştırın"));
    // The back's zone, when joined, settled the names already.
    for (const auto &[box, byLabel, name] :
         {std::tuple{Box::Surname, surnameByLabel, surname}, {Box::GivenName, givenByLabel, given}})
        if (const QString why = byPlaceAlone(byLabel, name);
            !m_joined && !why.isEmpty() && !m_form.doubtful(box))
            m_form.setDoubtful(box, true, why);
    const QString birthByLabel =
        labels.find(QStringList{label("DOĞUM TARİHİ"), QStringLiteral("DATE OF BIRTH")});
    const QString birth = either(birthByLabel, column.birthDate(), isDate);
    takeDate(Box::BirthDate, birth, false, byPlaceAlone(birthByLabel, birth));
    takeSex(either(labels.find(QStringList{label("CİNSİYETİ"), QStringLiteral("GENDER")}),
                   column.sex(),
                   [](const QString &t) { return !CardValueShapes::sexOf(t).isEmpty(); }),
            column.sexByPlace());
    const QString numberByLabel =
        labels.find(QStringList{label("SERİ NO"), QStringLiteral("DOCUMENT NO")});
    const QString numberTaken = either(numberByLabel, column.documentNumber(), isNumberLike);
    QString read = numberTaken.toUpper();
    read.remove(u' ');
    const QString number = CardValueShapes::documentNumberByPosition(read);
    // The front carries no check digit: a number is marked only when its
    // shape fails or look-alikes had to be settled, and the mark says so.
    if (!number.isEmpty()) {
        const QString why =
            !isDocumentNumber(number)
                ? QCoreApplication::translate("TurkishChipFrontReader",
                                              "Seri no biçimi tutmuyor (harf, 2 rakam, harf, "
                                              "5 rakam); kartla karşılaştırın")
            : number != read
                ? QCoreApplication::translate("TurkishChipFrontReader",
                                              "Benzer harf ve rakamlar düzeltildi; kartla "
                                              "karşılaştırın")
                : byPlaceAlone(numberByLabel, numberTaken);
        takeUnlessZoneHasIt(Box::PassportNumber, number, why);
    }
    const QString expiryByLabel =
        labels.find(QStringList{label("SON GEÇERLİLİK"), QStringLiteral("VALID UNTIL")});
    const QString expiry = either(expiryByLabel, column.expiry(), isDate);
    takeDate(Box::PassportExpiry, expiry, true, byPlaceAlone(expiryByLabel, expiry));
    m_form.setText(Box::Nationality, QStringLiteral("TUR"));
}

// The sex as printed ("E/M", "K/F") is sure; one told by what is left of
// it ("KWF", "KIR"), or by the short word where it stands when neither its
// label nor its shape was read, is the clerk's to compare.
void TurkishChipFrontReader::takeSex(const QString &read, const QString &byPlace)
{
    const QString text = CardValueShapes::sexOf(read).isEmpty() ? byPlace : read;
    const QString sex = CardValueShapes::sexOf(text);
    if (sex.isEmpty())
        return;
    m_form.setText(Box::Sex, sex);
    m_form.setDoubtful(Box::Sex, !CardValueShapes::sexShape(text),
                       QCoreApplication::translate("TurkishChipFrontReader",
                                                   "Cinsiyet tam okunamadı; kartla karşılaştırın"));
}

// A date is written only as a date; what was read where none could be
// made of it stays, marked, for the clerk to mend.
void TurkishChipFrontReader::takeDate(const QString &box, const QString &read, bool zoneMayHaveIt,
                                      const QString &doubt)
{
    if (read.isEmpty())
        return;
    const QDate date = CardValueShapes::dateOf(read);
    const QString text = date.isValid() ? dateText(date, m_separator) : read;
    const QString why =
        date.isValid() ? doubt
                       : QCoreApplication::translate("TurkishChipFrontReader", "Tarih okunamadı");
    if (zoneMayHaveIt) {
        takeUnlessZoneHasIt(box, text, why);
        return;
    }
    m_form.setText(box, text);
    m_form.setDoubtful(box, !why.isEmpty(), why);
}

// The back's zone confirmed its number and expiry with check digits; a
// front read that differs is a misread of the front, so it stays marked
// beside the zone's value rather than replacing it.
void TurkishChipFrontReader::takeUnlessZoneHasIt(const QString &box, const QString &value,
                                                 const QString &doubt)
{
    const QString zone = m_joined ? m_form.text(box) : QString();
    if (!zone.isEmpty() && !m_form.doubtful(box))
        return;
    m_form.setText(box, value);
    m_form.setDoubtful(box, !doubt.isEmpty(), doubt);
}
