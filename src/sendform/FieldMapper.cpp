#include "sendform/FieldMapper.h"

#include "core/EException.h"
#include "sendform/FrameHighlight.h"
#include "sendform/SendSettings.h"
#include "core/UserPrompts.h"
#include "sendform/WindowPaths.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Captions and class names are cut as the window system's fixed buffers cut them.
constexpr int kMaxName = 254;

} // namespace

FieldMapper::FieldMapper(WindowSystem &windows, UserPrompts &prompts, const IdentityForm &form,
                         QString mappingFile)
    : m_windows(windows), m_prompts(prompts), m_form(form), m_mappingFile(std::move(mappingFile))
{
}

void FieldMapper::initialize()
{
    m_caption = SendSettings::targetCaption();
    m_class = SendSettings::targetClass();
    if (QFileInfo::exists(m_mappingFile)) {
        try {
            m_list = MappingList::load(m_mappingFile);
        } catch (const EException &e) {
            m_prompts.showError(e.message());
        }
    }
    m_list.appendMissingBoxes(m_form);
    m_current = 0;
}

void FieldMapper::prepare()
{
    HighlightedWindow() = 0;
    m_lastClass.clear();
    m_lastPath.clear();
}

void FieldMapper::setCurrentRow(int row)
{
    if (row >= 0 && row < m_list.size())
        m_current = row;
}

QString FieldMapper::currentRowMessage() const
{
    if (m_current >= m_list.size())
        return QString();
    return m_list.rows().at(m_current).key +
           QCoreApplication::translate("FieldMapper",
                                       " Eşleştirmek için hedefi sürükleyip bırakınız");
}

void FieldMapper::moveTo(const QPoint &screenPoint)
{
    MoveHighlightTo(m_windows, m_windows.windowAt(screenPoint));
}

void FieldMapper::cancelDrag()
{
    InvertWindowFrame(m_windows, HighlightedWindow());
    HighlightedWindow() = 0;
}

FieldMapper::Drop FieldMapper::dropAt(const QPoint &screenPoint)
{
    m_dropMessage.clear();
    const WindowHandle control = m_windows.windowAt(screenPoint);
    // Take off the frame the last move drew; it sits on the highlighted window,
    // which is the control unless the pointer jumped without a move.
    cancelDrag();
    if (!control) {
        m_dropMessage = QCoreApplication::translate(
            "FieldMapper", "Bırakılan yerde bir alan bulunamadı ; hedefi bir alanın "
                           "üzerine bırakınız.");
        return Drop::Ignored;
    }
    // The target may close or stop answering between two questions: any
    // "none" on the way means nothing can be recorded.
    const WindowHandle target = m_windows.rootAncestor(control);
    if (!target)
        return noAnswer();
    if (m_ignoreForeground && target == m_windows.foregroundWindow())
        return Drop::Ignored;
    if (control == target) {
        // No index path leads back from a window to itself.
        m_prompts.showError(QCoreApplication::translate(
            "FieldMapper", "Pencerenin kendisi seçilemez ; hedefi bir alanın "
                           "üzerine bırakınız."));
        m_dropMessage = QCoreApplication::translate("FieldMapper", "Pencerenin kendisi seçilemez.");
        return Drop::TopLevelItself;
    }
    const QString caption = m_windows.caption(target).left(kMaxName);
    const QString realClass = m_windows.realClassName(target).left(kMaxName);
    const QString path = IndexPathOf(m_windows, control);
    const QString controlClass = m_windows.className(control).left(kMaxName);
    if (realClass.isEmpty() || path.isEmpty() || m_windows.stoppedAnswering())
        return noAnswer();
    if (m_class.isEmpty()) {
        m_caption = caption;
        m_class = realClass;
    } else if (m_class != realClass) {
        m_prompts.showError(QCoreApplication::translate("FieldMapper", "Farklı pencere seçtiniz."));
        m_dropMessage = QCoreApplication::translate("FieldMapper", "Farklı pencere seçtiniz.");
        return Drop::OtherWindow;
    }
    m_lastPath = path;
    m_lastClass = controlClass;
    m_list.setValue(m_current, m_lastClass + QLatin1Char(' ') + m_lastPath);
    m_current = m_current + 1 < m_list.size() ? m_current + 1 : 0;
    return Drop::Recorded;
}

FieldMapper::Drop FieldMapper::noAnswer()
{
    m_dropMessage = QCoreApplication::translate(
        "FieldMapper", "Hedef program yanıt vermedi veya kapandı ; alan kaydedilmedi. "
                       "Tekrar deneyiniz.");
    return Drop::NoAnswer;
}

bool FieldMapper::clearAll()
{
    if (!m_prompts.askYesNo(QCoreApplication::translate(
            "FieldMapper", "Gönderilecek Form Tanımlarınız Silinecektir ; Emin misiniz ?")))
        return false;
    m_caption.clear();
    m_class.clear();
    m_list.clear();
    m_list.appendMissingBoxes(m_form);
    m_current = 0;
    return true;
}

bool FieldMapper::save()
{
    if (!m_prompts.askYesNo(
            QCoreApplication::translate("FieldMapper", "Ayarları Kaydetmek İstiyor musunuz ?")))
        return false;
    return writeMapping();
}

bool FieldMapper::writeMapping()
{
    SendSettings::writeTarget(m_caption, m_class);
    try {
        m_list.save(m_mappingFile);
    } catch (const EException &e) {
        m_prompts.showError(e.message());
        return false;
    }
    return true;
}
