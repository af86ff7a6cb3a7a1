#include "core/IdentityForm.h"

#include "core/Box.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <algorithm>
#include <atomic>

namespace {

struct Row {
    const char *name;
    const char *label;
    IdentityForm::Page page;
    bool shown;
    bool readOnly;
};

using P = IdentityForm::Page;

// The boxes in the window's creation order; saving and clearing walk this order.
// The captions are the Turkish source texts; the form view translates them.
constexpr Row kRows[] = {
    {"EDIT_BELGETIPI", QT_TRANSLATE_NOOP("IdentityForm", "Türü"), P::Front, true, false},
    {"EDIT_KIMLIKID", ".", P::Front, true, false},
    {"EDIT_PASS_NO", QT_TRANSLATE_NOOP("IdentityForm", "Pass No/Tarih "), P::Front, true, false},
    {"EDIT_PASS_EXPIRE", ".", P::Front, true, false},
    {"EDIT_TCNO", QT_TRANSLATE_NOOP("IdentityForm", "TC Kimlik No"), P::Front, true, false},
    {"EDIT_SOYADI", QT_TRANSLATE_NOOP("IdentityForm", "Soyadı"), P::Front, true, false},
    {"EDIT_ADI", QT_TRANSLATE_NOOP("IdentityForm", "Adı"), P::Front, true, false},
    {"EDIT_DOGUMTARIHI", QT_TRANSLATE_NOOP("IdentityForm", "Doğum Tarihi"), P::Front, true, false},
    {"EDIT_PASS_CINSIYET", QT_TRANSLATE_NOOP("IdentityForm", "Cinsiyet"), P::Front, true, false},
    {"EDIT_PASS_UYRUK", QT_TRANSLATE_NOOP("IdentityForm", "Uyruk"), P::Front, true, false},
    {"EDIT_SERINO", QT_TRANSLATE_NOOP("IdentityForm", " Nüfus Seri No"), P::Front, true, false},
    // Shown, unlike the old program: a series read and stored but never
    // seen could not be checked.
    {"EDIT_SERI", QT_TRANSLATE_NOOP("IdentityForm", "Nüfus Seri"), P::Front, true, false},
    {"EDIT_DOGUMYERI", QT_TRANSLATE_NOOP("IdentityForm", "Doğum Yeri"), P::Front, true, false},
    {"EDIT_BABAADI", QT_TRANSLATE_NOOP("IdentityForm", "Baba Adı"), P::Front, true, false},
    {"EDIT_ANAADI", QT_TRANSLATE_NOOP("IdentityForm", "Ana Adı"), P::Front, true, false},
    {"EDIT_PASS_LINE1", ".", P::Front, false, false},
    {"EDIT_PASS_LINE2", ".", P::Front, false, false},
    {"EDIT_PASS_LINE3", ".", P::Front, false, false},
    {"EDIT_ONYUZ", "", P::Front, true, true},
    {"EDIT_NKO_IL", QT_TRANSLATE_NOOP("IdentityForm", "İl"), P::Back, true, false},
    {"EDIT_NKO_ILCE", QT_TRANSLATE_NOOP("IdentityForm", "İlçe"), P::Back, true, false},
    {"EDIT_NKO_MAHALLEKOY", QT_TRANSLATE_NOOP("IdentityForm", "Mah"), P::Back, true, false},
    {"EDIT_NKO_CILTNO", QT_TRANSLATE_NOOP("IdentityForm", "Cilt No"), P::Back, true, false},
    {"EDIT_NKO_AILESIRANO", QT_TRANSLATE_NOOP("IdentityForm", "Aile Sıra No"), P::Back, true,
     false},
    {"EDIT_NKO_SIRANO", QT_TRANSLATE_NOOP("IdentityForm", "Sıra"), P::Back, true, false},
    {"EDIT_MEDENIHALI", QT_TRANSLATE_NOOP("IdentityForm", "M. Hali"), P::Back, true, false},
    {"EDIT_KANGRUBU", QT_TRANSLATE_NOOP("IdentityForm", "Kan"), P::Back, true, false},
    {"EDIT_CITARIHI", QT_TRANSLATE_NOOP("IdentityForm", "Geliş - Ayrılış"), P::Back, true, false},
    {"EDIT_COUTTARIHI", "- ", P::Back, true, false},
    {"Edit_ODANO", QT_TRANSLATE_NOOP("IdentityForm", "Oda No"), P::Back, true, false},
    {"EDIT_TELEFON", QT_TRANSLATE_NOOP("IdentityForm", "Tel"), P::Back, true, false},
    {"EDIT_EMAIL", QT_TRANSLATE_NOOP("IdentityForm", "EMail"), P::Back, true, false},
    {"EDIT_ADRES", QT_TRANSLATE_NOOP("IdentityForm", "Adres"), P::Back, true, false},
    {"EDIT_PASS_IDNO", QT_TRANSLATE_NOOP("IdentityForm", "Pasaport IDNo"), P::Back, true, false},
    {"EDIT_C_VERILISTARIHI", QT_TRANSLATE_NOOP("IdentityForm", "Ver Tarih"), P::Back, false, false},
    {"EDIT_ARKAYUZ", "", P::Back, true, true},
    {"EDIT_NULL", "EDIT_NULL", P::Debug, false, false},
};

Q_LOGGING_CATEGORY(lcForm, "vesikon.form")

std::atomic<int> unknownNames{0};

} // namespace

IdentityForm::IdentityForm(QObject *parent) : QObject(parent)
{
    for (const Row &row : kRows) {
        Box box{QString::fromUtf8(row.name),
                QString::fromUtf8(row.label),
                row.page,
                row.shown,
                row.readOnly,
                QString(),
                false,
                false,
                QString()};
        m_index.insert(box.name.toUpper(), m_boxes.size());
        m_boxes.append(box);
    }
    m_boxes[indexOf(::Box::Sink)].text = QString::fromLatin1(NullInitialText);
}

QStringList IdentityForm::names() const
{
    QStringList result;
    for (const Box &box : m_boxes)
        result.append(box.name);
    return result;
}

int IdentityForm::indexOf(const QString &name) const
{
    return m_index.value(name.toUpper(), -1);
}

bool IdentityForm::contains(const QString &name) const
{
    return indexOf(name) >= 0;
}

QString IdentityForm::canonicalName(const QString &name) const
{
    const int i = indexOf(name);
    return i < 0 ? QString() : m_boxes[i].name;
}

int IdentityForm::unknownNameUses()
{
    return unknownNames.load();
}

int IdentityForm::knownIndex(const QString &name) const
{
    const int i = indexOf(name);
    if (i < 0) {
        // A misspelt constant would silently read and write nothing: loud in
        // a debug build, counted and logged (for the tests) in a release one.
        ++unknownNames;
        qCCritical(lcForm, "unknown identity box \"%s\"", qPrintable(name));
        Q_ASSERT_X(false, "IdentityForm", "unknown identity box name");
    }
    return i;
}

QString IdentityForm::text(const QString &name) const
{
    const int i = knownIndex(name);
    return i < 0 ? QString() : m_boxes[i].text;
}

void IdentityForm::setText(const QString &name, const QString &text)
{
    const int i = knownIndex(name);
    if (i < 0 || m_boxes[i].text == text)
        return;
    m_boxes[i].text = text;
    Q_EMIT textChanged(m_boxes[i].name, text);
    setDoubtful(m_boxes[i].name, false);
}

bool IdentityForm::warning(const QString &name) const
{
    const int i = indexOf(name);
    return i >= 0 && m_boxes[i].warning;
}

void IdentityForm::setWarning(const QString &name, bool on)
{
    const int i = indexOf(name);
    if (i < 0 || m_boxes[i].warning == on)
        return;
    m_boxes[i].warning = on;
    Q_EMIT warningChanged(m_boxes[i].name, on);
}

bool IdentityForm::doubtful(const QString &name) const
{
    const int i = indexOf(name);
    return i >= 0 && m_boxes[i].doubtful;
}

const QString IdentityForm::kCheckDigitFails = QStringLiteral("Kontrol hanesi tutmuyor");

void IdentityForm::setDoubtful(const QString &name, bool on, const QString &reason)
{
    const int i = indexOf(name);
    if (i < 0)
        return;
    const QString why = on ? reason : QString();
    if (m_boxes[i].doubtful == on && m_boxes[i].doubtReason == why)
        return;
    m_boxes[i].doubtful = on;
    m_boxes[i].doubtReason = why;
    Q_EMIT doubtfulChanged(m_boxes[i].name, on);
}

QString IdentityForm::doubtReason(const QString &name) const
{
    const int i = indexOf(name);
    return i >= 0 ? m_boxes[i].doubtReason : QString();
}

QStringList IdentityForm::doubtfulBoxes() const
{
    QStringList names;
    for (const Box &b : m_boxes)
        if (b.doubtful)
            names.append(b.name);
    return names;
}

IdentityForm::Page IdentityForm::page(const QString &name) const
{
    const int i = knownIndex(name);
    return i < 0 ? Page::Debug : m_boxes[i].page;
}

bool IdentityForm::anyDoubtful() const
{
    return std::any_of(m_boxes.cbegin(), m_boxes.cend(), [](const Box &b) { return b.doubtful; });
}

void IdentityForm::clear()
{
    for (const Box &box : std::as_const(m_boxes))
        setText(box.name, QString());
    for (const Box &box : std::as_const(m_boxes))
        setWarning(box.name, false);
}
