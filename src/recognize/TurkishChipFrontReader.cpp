#include "TurkishChipFrontReader.h"

#include "Box.h"
#include "CardValueShapes.h"
#include "FieldRepair.h"
#include "IdentityForm.h"
#include "LabelledValue.h"
#include "TcIdentityNumber.h"
#include "TurkishCardNames.h"

#include <QRegularExpression>

namespace {

QString label(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

QString dateOf(const QString &text, const QString &separator)
{
    // Printed dd.mm.yyyy; the repair keeps the eight digits in order.
    QString digits = FieldRepair::DigitsOnly(text);
    if (digits.size() != 8)
        return text;
    return digits.left(2) + separator + digits.mid(2, 2) + separator + digits.mid(4);
}

QString sexOf(const QString &text)
{
    const QString t = text.toUpper();
    if (t.startsWith(u'K') || t.startsWith(u'F'))
        return QStringLiteral("F");
    if (t.startsWith(u'E') || t.startsWith(u'M'))
        return QStringLiteral("M");
    return QString();
}

// The card's document number: a letter, two digits, a letter, five digits.
bool isDocumentNumber(const QString &text)
{
    static const QRegularExpression shape(QStringLiteral("^[A-Z][0-9]{2}[A-Z][0-9]{5}$"));
    return shape.match(text).hasMatch();
}

} // namespace

TurkishChipFrontReader::TurkishChipFrontReader(IdentityForm &form, QString dateSeparator,
                                               std::function<void()> clearFirst)
    : m_form(form), m_separator(std::move(dateSeparator)), m_clearFirst(std::move(clearFirst))
{
}

bool TurkishChipFrontReader::recognises(const QString &listing)
{
    // Compared as labels are, without marks or punctuation: a worn print
    // reads "T.C. KİMLİK'NO" or "KIMLIK".
    const QString folded = LabelledValue::folded(listing);
    return folded.contains(QStringLiteral("KIMLIK KARTI")) &&
           (folded.contains(QStringLiteral("KIMLIK NO")) ||
            folded.contains(QStringLiteral("IDENTITY NO")));
}

void TurkishChipFrontReader::read(const SWords &words)
{
    const LabelledValue labels(words);
    const QString tcno = FieldRepair::DigitsOnly(labels.find(label("T.C. KİMLİK NO")));
    // The back of this same card already in the form stays: both sides
    // make one record.
    m_joined = !tcno.isEmpty() && m_form.text(Box::DocumentType) == typeText() &&
               m_form.text(Box::TcNumber) == tcno;
    const QString zoneSurname = m_joined ? m_form.text(Box::Surname) : QString();
    const QString zoneGiven = m_joined ? m_form.text(Box::GivenName) : QString();
    if (!m_joined && m_clearFirst)
        m_clearFirst();

    m_form.setText(Box::TcNumber, tcno);
    m_form.setDoubtful(Box::TcNumber, !TcIdentityNumber::isValid(tcno),
                       QStringLiteral("TC Kimlik No'nun son iki hanesi tutmuyor"));
    QString given = labels.find(label("ADI /"));
    if (given.isEmpty())
        given = labels.find(label("ADI"));
    TurkishCardNames::merge(m_form, labels.find(label("SOYADI")), given, zoneSurname, zoneGiven);
    m_form.setText(Box::BirthDate, dateOf(labels.find(label("DOĞUM TARİHİ")), m_separator));
    const QString sex = sexOf(labels.find(label("CİNSİYETİ")));
    if (!sex.isEmpty())
        m_form.setText(Box::Sex, sex);
    const QString read = labels.find(label("SERİ NO")).toUpper();
    const QString number = CardValueShapes::documentNumberByPosition(read);
    // The front carries no check digit: a number is marked only when its
    // shape fails or look-alikes had to be settled, and the mark says so.
    if (!number.isEmpty()) {
        const QString why = !isDocumentNumber(number)
                                ? QStringLiteral("Seri no biçimi tutmuyor (harf, 2 rakam, harf, "
                                                 "5 rakam); kartla karşılaştırın")
                            : number != QString(read).remove(u' ')
                                ? QStringLiteral("Benzer harf ve rakamlar düzeltildi; kartla "
                                                 "karşılaştırın")
                                : QString();
        takeUnlessZoneHasIt(Box::PassportNumber, number, why);
    }
    const QString expiry = labels.find(label("SON GEÇERLİLİK"));
    if (!expiry.isEmpty()) {
        const QString date = dateOf(expiry, m_separator);
        takeUnlessZoneHasIt(Box::PassportExpiry, date,
                            FieldRepair::DigitsOnly(date).size() != 8
                                ? QStringLiteral("Son geçerlilik tarihi okunamadı")
                                : QString());
    }
    m_form.setText(Box::Nationality, QStringLiteral("TUR"));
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
