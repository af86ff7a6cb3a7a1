#include "TurkishCardReader.h"

#include "Box.h"
#include "AnchorSearch.h"
#include "CardValueShapes.h"
#include "FieldRepair.h"
#include "FieldTables.h"
#include "IdentityForm.h"

namespace {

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

bool containsAny(const QString &text, const QStringList &entries)
{
    for (const QString &entry : entries)
        if (text.contains(entry, Qt::CaseSensitive))
            return true;
    return false;
}

} // namespace

TurkishCardReader::TurkishCardReader(IdentityForm &form, const FieldTables &tables,
                                     QString dateSeparator, std::function<void()> clearFront)
    : m_form(form), m_tables(tables), m_separator(std::move(dateSeparator)),
      m_clearFront(std::move(clearFront))
{
}

void TurkishCardReader::readFront(const SWords &words)
{
    if (m_clearFront)
        m_clearFront();
    ScanAndPlace(m_tables.front(), words, m_form);
    repairFront();
    m_form.setText(Box::Nationality, QStringLiteral("TC"));
    const QString sex = guessSex(m_form.text(Box::GivenName));
    // Without a match the box keeps its text.
    if (!sex.isEmpty())
        m_form.setText(Box::Sex, sex);
}

void TurkishCardReader::readBack(const SWords &words)
{
    ScanAndPlace(m_tables.back(), words, m_form);
    for (const QString &box :
         {Box::RegistryVolume, Box::RegistryFamilyNumber, Box::RegistryEntryNumber})
        m_form.setText(box, FieldRepair::OcrDigitFix(m_form.text(box)));
    const QString blood = CardValueShapes::bloodGroup(m_form.text(Box::BloodGroup));
    m_form.setText(Box::BloodGroup, blood);
    m_form.setDoubtful(Box::BloodGroup, CardValueShapes::bloodGroupLostItsSign(blood),
                       QStringLiteral("Kan grubunun işareti (+ / -) okunamadı"));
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
    fix(Box::TcNumber, FieldRepair::OcrDigitFix);
    for (const QString &box :
         {Box::Surname, Box::GivenName, Box::FatherName, Box::MotherName, Box::BirthPlace})
        fix(box, CardValueShapes::capitals);
    // An empty series stays empty: aligning nothing would give "___".
    fix(Box::Series, [](const QString &t) {
        return t.isEmpty() ? t : FieldRepair::FixSeri(CardValueShapes::seriesByPosition(t));
    });
    fix(Box::SerialNumber, FieldRepair::DigitsOnly);
}
