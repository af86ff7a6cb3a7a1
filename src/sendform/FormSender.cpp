#include "sendform/FormSender.h"

#include "core/Box.h"
#include "core/EException.h"
#include "core/IdentityForm.h"
#include "sendform/MappingList.h"
#include "core/StatusSink.h"
#include "sendform/TransferRecords.h"
#include "core/UserPrompts.h"
#include "sendform/WindowPaths.h"

#include <QCoreApplication>

namespace {

const QString kNationality = Box::Nationality;
const QString kBirthplace = Box::BirthPlace;
const QString kGivenName = Box::GivenName;
const QString kSurname = Box::Surname;
const QString kBirthDate = Box::BirthDate;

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
    return boxName.compare(Box::DocumentType, Qt::CaseInsensitive) == 0 ||
           boxName.compare(kNationality, Qt::CaseInsensitive) == 0 ||
           boxName.compare(Box::Sex, Qt::CaseInsensitive) == 0;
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

FormSender::Result FormSender::send(IdentityForm &form, const MappingList &mapping,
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
        m_status.showStatus(QCoreApplication::translate(
            "FormSender", "Aktarılamadı ; hedef program yanıt vermiyor !"));
        return Result::TimedOut;
    }
    if (!target.window && connection.isEmpty()) {
        m_status.showStatus(QCoreApplication::translate(
            "FormSender", "Aktarılamadı ; Form veya Veritabanı Tanımlanmamış !"));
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
    m_rowsSent = 0;
    m_rowsWithoutControl = 0;
    m_skippedBoxes.clear();
    m_skippedKeys.clear();
    m_windows.bringToTop(target.window);
    for (int row = 0; row < mapping.size(); ++row) {
        const RowOutcome outcome = sendRow(target.window, form, mapping, row, options);
        if (outcome == RowOutcome::Sent)
            ++m_rowsSent;
        else if (outcome == RowOutcome::NoControl)
            ++m_rowsWithoutControl;
        if (clock.elapsed() > m_timeLimitMs || m_windows.stoppedAnswering()) {
            m_status.showStatus(QCoreApplication::translate(
                                    "FormSender", "Aktarım yarıda kaldı ; hedef program (%1) yanıt "
                                                  "vermiyor !")
                                    .arg(target.description));
            return Result::TimedOut;
        }
    }
    if (!reportRows(form, target.description))
        return Result::NothingSent;
    countTransfer();
    return Result::Sent;
}

bool FormSender::reportRows(const IdentityForm &form, const QString &targetName)
{
    // A transfer that typed nothing left the target as it was: it is neither
    // reported as sent nor counted.
    if (m_rowsSent == 0) {
        m_status.showStatus(
            m_rowsWithoutControl > 0
                ? QCoreApplication::translate(
                      "FormSender", "Aktarılamadı ; tanımlı alanlar %1 formunda bulunamadı. Formu "
                                    "yeniden tanımlayınız !")
                      .arg(targetName)
            : !m_skippedBoxes.isEmpty()
                ? QCoreApplication::translate("FormSender",
                                              "Aktarılamadı ; %1 formunun alanlarına ulaşılamadı !")
                      .arg(targetName)
                : QCoreApplication::translate("FormSender",
                                              "Aktarılamadı ; formda gönderilecek bilgi yok !"));
        return false;
    }
    QString text = form.text(kGivenName) + QLatin1Char(' ') + form.text(kSurname) +
                   QCoreApplication::translate("FormSender", " a ait kayıt ") + targetName +
                   QCoreApplication::translate("FormSender", " formuna  gönderildi.");
    if (!m_skippedBoxes.isEmpty())
        text += QCoreApplication::translate("FormSender", " Gönderilemeyen alanlar : ") +
                m_skippedBoxes.join(QStringLiteral(", ")) +
                QCoreApplication::translate("FormSender", " ; elle giriniz.");
    if (!m_skippedKeys.isEmpty())
        text += QCoreApplication::translate("FormSender",
                                            " Tab/Enter gönderilmedi (liste odak almıyor) : ") +
                m_skippedKeys.join(QStringLiteral(", "));
    m_status.showStatus(text);
    return true;
}

QString FormSender::textFor(const IdentityForm &form, const MappingList &mapping,
                            const QString &box, const SendSettings::Options &options) const
{
    QString text = form.text(box);
    const bool given = box.compare(kGivenName, Qt::CaseInsensitive) == 0;
    const bool surname = box.compare(kSurname, Qt::CaseInsensitive) == 0;
    // Both names mapped to one control: it gets "given surname" once.
    if ((given || surname) &&
        mapping.valueOf(QStringLiteral("ADI")) == mapping.valueOf(QStringLiteral("SOYADI")))
        text = given ? form.text(kGivenName) + QLatin1Char(' ') + form.text(kSurname) : QString();
    if (options.plainBirthDate && box.compare(kBirthDate, Qt::CaseInsensitive) == 0) {
        text.remove(QLatin1Char('.'));
        text.remove(QLatin1Char('/'));
    }
    return text;
}

FormSender::RowOutcome FormSender::sendRow(WindowHandle target, const IdentityForm &form,
                                           const MappingList &mapping, int row,
                                           const SendSettings::Options &options)
{
    const MappingList::Row &r = mapping.rows().at(row);
    const QString path = pathPart(r.value);
    if (path.isEmpty())
        return RowOutcome::Empty;
    const QString box = form.canonicalName(QStringLiteral("EDIT_") + r.key);
    if (box.isEmpty())
        return RowOutcome::Empty;
    QString text = textFor(form, mapping, box, options);
    if (text.isEmpty())
        return RowOutcome::Empty; // the control keeps what it holds
    const WindowHandle control = WindowByIndexPath(m_windows, target, SplitIndexPath(path));
    // A path that no longer leads to a control (the target's layout changed)
    // has nowhere to type.
    if (!control || control == target)
        return RowOutcome::NoControl;
    if (options.foldCapitals)
        text = foldTurkishCapitals(text);
    bool reached = true;
    if (isTranslatedBox(box)) {
        text = SendSettings::translated(box, text);
        if (options.positionMode) {
            if (SendSettings::listPosition(box, text) == -1)
                return RowOutcome::Empty; // a value without a position is not sent
            reached = selectListEntry(target, control, box, text, options.tabAfterPosition,
                                      options.enterAfterPosition);
        } else {
            reached = typeIntoControl(target, control, text);
        }
    } else {
        reached = typeIntoControl(target, control, text);
    }
    if (reached)
        return RowOutcome::Sent;
    m_skippedBoxes.append(r.key);
    return RowOutcome::Skipped;
}

bool FormSender::press(WindowHandle control, VirtualKey key)
{
    if (!m_windows.keyDown(control, key))
        return false;
    m_windows.keyUp(control, key);
    return true;
}

bool FormSender::typeIntoControl(WindowHandle target, WindowHandle control, const QString &text)
{
    m_windows.focusControl(target, control);
    if (!press(control, VirtualKey::Delete))
        return false; // the characters would not reach it either
    QString typed = text;
    for (QChar &c : typed) {
        if (c.unicode() >= 'a' && c.unicode() <= 'z')
            c = QChar(c.unicode() - 0x20);
    }
    return m_windows.sendCharacters(control, typed);
}

bool FormSender::selectListEntry(WindowHandle target, WindowHandle control, const QString &boxName,
                                 const QString &value, bool tab, bool enter)
{
    const int position = SendSettings::listPosition(boxName, value);
    if (position == -1)
        return true;
    m_windows.focusControl(target, control);
    // Each step goes to the list or is skipped: a refused step is never
    // retried as a key for the target at large.
    bool selected = press(control, VirtualKey::Delete);
    for (int i = 0; i < position && selected; ++i)
        selected = press(control, VirtualKey::Down);
    const bool tabSent = !tab || press(control, VirtualKey::Tab);
    const bool enterSent = !enter || press(control, VirtualKey::Return);
    if (selected && !(tabSent && enterSent))
        m_skippedKeys.append(boxName.mid(boxName.indexOf(QLatin1Char('_')) + 1));
    return selected;
}

QString FormSender::foldTurkishCapitals(QString text)
{
    static const struct {
        char16_t from;
        char16_t to;
    } kPairs[] = {{u'Ü', u'U'}, {u'Ö', u'O'}, {u'Ş', u'S'},
                  {u'Ç', u'C'}, {u'İ', u'I'}, {u'Ğ', u'G'}};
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
    m_prompts.showError(QCoreApplication::translate(
        "FormSender", "Otel veritabanına bağlanılamadı ; otel aktarımı bu "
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
