#include "FormSender.h"

#include "EException.h"
#include "IdentityForm.h"
#include "MappingList.h"
#include "StatusSink.h"
#include "TransferRecords.h"
#include "UserPrompts.h"
#include "WindowPaths.h"

namespace {

const QString kNationality = QStringLiteral("EDIT_PASS_UYRUK");
const QString kBirthplace = QStringLiteral("EDIT_DOGUMYERI");
const QString kGivenName = QStringLiteral("EDIT_ADI");
const QString kSurname = QStringLiteral("EDIT_SOYADI");
const QString kBirthDate = QStringLiteral("EDIT_DOGUMTARIHI");

// The place of a row less the class name before its first blank.
QString pathPart(const QString &value)
{
    const qsizetype blank = value.indexOf(QLatin1Char(' '));
    return blank < 0 ? value : value.mid(blank + 1);
}

} // namespace

FormSender::FormSender(WindowSystem &windows, TransferRecords &records, UserPrompts &prompts,
                       StatusSink &status)
    : m_windows(windows), m_records(records), m_prompts(prompts), m_status(status)
{
}

bool FormSender::isTranslatedBox(const QString &boxName)
{
    return boxName.compare(QLatin1String("EDIT_BELGETIPI"), Qt::CaseInsensitive) == 0
           || boxName.compare(kNationality, Qt::CaseInsensitive) == 0
           || boxName.compare(QLatin1String("EDIT_PASS_CINSIYET"), Qt::CaseInsensitive) == 0;
}

FormSender::Target FormSender::findTarget(const QString &caption, const QString &className)
{
    Target t;
    if (caption.isEmpty() && className.isEmpty())
        return t;
    t.window = m_windows.findTopLevel(className, caption);
    if (t.window) {
        t.description = caption + QLatin1Char(':') + className;
        return t;
    }
    if (!className.isEmpty() && !m_windows.stoppedAnswering()) {
        t.window = m_windows.findTopLevel(className, QString());
        t.description = className;
    }
    return t;
}

FormSender::Result FormSender::BilgilieriFormaGnder1Click(IdentityForm &form,
                                                          const MappingList &mapping,
                                                          bool nationalityAsBirthplace)
{
    const QString connection = SendSettings::hotelConnectionString();
    const QString caption = SendSettings::targetCaption();
    const QString className = SendSettings::targetClass();

    const bool targetDefined = !caption.isEmpty() || !className.isEmpty();
    const QString unavailable = targetDefined ? m_windows.unavailableReason() : QString();
    if (!unavailable.isEmpty()) {
        m_status.showStatus(unavailable);
        return Result::Unavailable;
    }
    const Target target = findTarget(caption, className);
    if (!target.window && m_windows.stoppedAnswering()) {
        m_status.showStatus(QStringLiteral("Aktarılamadı ; hedef program yanıt vermiyor !"));
        return Result::TimedOut;
    }
    if (!target.window && connection.isEmpty()) {
        m_status.showStatus(QStringLiteral("Aktarılamadı ; Form veya Veritabanı Tanımlanmamış !"));
        return Result::NoTarget;
    }

    const SendSettings::Options options = SendSettings::readOptions();
    const QString nationality = form.text(kNationality);
    if (nationalityAsBirthplace && !nationality.isEmpty() && form.text(kBirthplace).isEmpty())
        form.setText(kBirthplace, SendSettings::translated(kNationality, nationality));

    if (!target.window) {
        openHotelTransfer();
        return Result::HotelTransfer;
    }

    QElapsedTimer clock;
    clock.start();
    m_windows.bringToTop(target.window);
    for (int row = 0; row < mapping.size(); ++row) {
        sendRow(target.window, form, mapping, row, options);
        if (clock.elapsed() > m_timeLimitMs || m_windows.stoppedAnswering()) {
            m_status.showStatus(QStringLiteral("Aktarım yarıda kaldı ; hedef program (%1) yanıt "
                                               "vermiyor !")
                                    .arg(target.description));
            return Result::TimedOut;
        }
    }

    m_status.showStatus(form.text(kGivenName) + QLatin1Char(' ') + form.text(kSurname)
                        + QStringLiteral(" a ait kayıt ") + target.description
                        + QStringLiteral(" formuna  gönderildi."));
    countTransfer();
    return Result::Sent;
}

QString FormSender::textFor(const IdentityForm &form, const MappingList &mapping,
                            const QString &box, const SendSettings::Options &options) const
{
    QString text = form.text(box);
    const bool given = box.compare(kGivenName, Qt::CaseInsensitive) == 0;
    const bool surname = box.compare(kSurname, Qt::CaseInsensitive) == 0;
    // Both names mapped to one control: it gets "given surname" once.
    if ((given || surname)
        && mapping.valueOf(QStringLiteral("ADI")) == mapping.valueOf(QStringLiteral("SOYADI")))
        text = given ? form.text(kGivenName) + QLatin1Char(' ') + form.text(kSurname) : QString();
    if (options.plainBirthDate && box.compare(kBirthDate, Qt::CaseInsensitive) == 0) {
        text.remove(QLatin1Char('.'));
        text.remove(QLatin1Char('/'));
    }
    return text;
}

void FormSender::sendRow(WindowHandle target, const IdentityForm &form,
                         const MappingList &mapping, int row,
                         const SendSettings::Options &options)
{
    const MappingList::Row &r = mapping.rows().at(row);
    const QString path = pathPart(r.value);
    if (path.isEmpty())
        return;
    const WindowHandle control = WindowByIndexPath(m_windows, target, SplitIndexPath(path));
    const QString box = form.canonicalName(QStringLiteral("EDIT_") + r.key);
    // A path that no longer leads to a control (the target's layout changed)
    // has nowhere to type.
    if (box.isEmpty() || !control || control == target)
        return;
    QString text = textFor(form, mapping, box, options);
    if (text.isEmpty())
        return; // the control keeps what it holds
    if (options.foldCapitals)
        text = FoldTurkishCapitals(text);
    if (isTranslatedBox(box)) {
        text = SendSettings::translated(box, text);
        if (options.positionMode) {
            SendSiraNo(target, control, box, text, options.tabAfterPosition,
                       options.enterAfterPosition);
            return;
        }
    }
    TypeIntoControl(target, control, text);
}

void FormSender::press(WindowHandle control, VirtualKey key)
{
    m_windows.keyDown(control, key);
    m_windows.keyUp(control, key);
}

void FormSender::TypeIntoControl(WindowHandle target, WindowHandle control, const QString &text)
{
    m_windows.focusControl(target, control);
    press(control, VirtualKey::Delete);
    QString typed = text;
    for (QChar &c : typed) {
        if (c.unicode() >= 'a' && c.unicode() <= 'z')
            c = QChar(c.unicode() - 0x20);
    }
    m_windows.sendCharacters(control, typed);
}

void FormSender::SendSiraNo(WindowHandle target, WindowHandle control, const QString &boxName,
                            const QString &value, bool tab, bool enter)
{
    const int position = SendSettings::listPosition(boxName, value);
    if (position == -1)
        return;
    m_windows.focusControl(target, control);
    press(control, VirtualKey::Delete);
    for (int i = 0; i < position; ++i)
        press(control, VirtualKey::Down);
    if (tab)
        press(control, VirtualKey::Tab);
    if (enter)
        press(control, VirtualKey::Return);
}

QString FormSender::FoldTurkishCapitals(QString text)
{
    static const struct {
        char16_t from;
        char16_t to;
    } kPairs[] = {{u'Ü', u'U'}, {u'Ö', u'O'}, {u'Ş', u'S'}, {u'Ç', u'C'}, {u'İ', u'I'}, {u'Ğ', u'G'}};
    for (const auto &p : kPairs)
        text.replace(QChar(p.from), QChar(p.to), Qt::CaseInsensitive);
    return text;
}

void FormSender::openHotelTransfer()
{
    if (m_hotelTransfer) {
        m_hotelTransfer();
        return;
    }
    m_prompts.showError(QStringLiteral("Otel veritabanına bağlanılamadı ; otel aktarımı bu "
                                       "kurulumda bulunmuyor."));
}

void FormSender::countTransfer()
{
    try {
        m_records.countTransfer();
    } catch (const EException &e) {
        m_prompts.showError(e.message());
    }
}
