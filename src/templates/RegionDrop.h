#pragma once

#include "sendform/WindowSystem.h"

#include <QPoint>
#include <QString>

#include <functional>

class IdentityForm;
class RegionReader;
class TemplateSession;

/// Where the recognised text of a dragged selection goes, decided at the
/// release: into one of the program's own edit boxes (an identity box is
/// set through the form, so its change checks run, and in define mode the
/// rectangle is recorded), into another program's edit control through the
/// window system, or nowhere when the pointer is over anything else.
///
/// It also moves the frame highlight of other programs' windows while the
/// pointer moves.
class RegionDrop
{
public:
    /// What the program's own window has under the pointer, as its widgets know it.
    struct OwnTarget {
        bool overOwnWindow = false; ///< the pointer is over one of this program's windows
        QString identityBox;        ///< identity box under the pointer; empty for none
        /// Sets the text of another own edit box (a search box, ...); empty for none.
        std::function<void(const QString &)> otherEdit;
    };

    enum class Outcome { Nothing, IdentityBox, OwnEdit, OtherProgram };

    RegionDrop(IdentityForm &form, WindowSystem &windows, RegionReader &reader,
               TemplateSession &session);

    /// The pointer moved during a drag: the highlight follows the other
    /// program's window under it (none over the program's own windows).
    void moved(const QPoint &screenPoint, bool overOwnWindow);

    /// The button was released: removes the highlight and, over an edit box,
    /// reads the selection file and fills the box. Raises "Kelime Algılanamadı"
    /// when nothing was recognised (the box is left as it was; a recording has
    /// happened already).
    Outcome released(const QPoint &screenPoint, const OwnTarget &own);

private:
    QString readAndRecord(const QString &identityBox);

    IdentityForm &m_form;
    WindowSystem &m_windows;
    RegionReader &m_reader;
    TemplateSession &m_session;
};
