#include "templates/RegionDrop.h"

#include "core/EException.h"
#include "sendform/FrameHighlight.h"
#include "core/IdentityForm.h"
#include "templates/RegionReader.h"
#include "templates/TemplateSession.h"

#include <QCoreApplication>

RegionDrop::RegionDrop(IdentityForm &form, WindowSystem &windows, RegionReader &reader,
                       TemplateSession &session)
    : m_form(form), m_windows(windows), m_reader(reader), m_session(session)
{
}

void RegionDrop::moved(const QPoint &screenPoint, bool overOwnWindow)
{
    MoveHighlightTo(m_windows, overOwnWindow ? 0 : m_windows.windowAt(screenPoint));
}

QString RegionDrop::readAndRecord(const QString &identityBox)
{
    const QString text = m_reader.readSelection();
    m_session.recordDrop(identityBox);
    if (text.isEmpty())
        RaiseError(QCoreApplication::translate("RegionDrop", "Kelime Algılanamadı"));
    return text;
}

RegionDrop::Outcome RegionDrop::released(const QPoint &screenPoint, const OwnTarget &own)
{
    MoveHighlightTo(m_windows, 0);
    if (own.overOwnWindow) {
        if (!own.identityBox.isEmpty()) {
            m_form.setText(own.identityBox, readAndRecord(own.identityBox));
            return Outcome::IdentityBox;
        }
        if (own.otherEdit) {
            own.otherEdit(readAndRecord(QString()));
            return Outcome::OwnEdit;
        }
        return Outcome::Nothing;
    }
    const WindowHandle target = m_windows.windowAt(screenPoint);
    if (!target || !m_windows.isEditControl(target))
        return Outcome::Nothing;
    m_windows.setText(target, readAndRecord(QString()));
    return Outcome::OtherProgram;
}
