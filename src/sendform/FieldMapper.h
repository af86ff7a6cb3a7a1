#pragma once

#include "sendform/MappingList.h"
#include "sendform/WindowSystem.h"

#include <QPoint>
#include <QString>

class IdentityForm;
class UserPrompts;

/// What the mapping dialog does, without its widgets: the target window's
/// identity, the mapping list with its current row, the highlight that
/// follows the dragged target and what a drop records.
class FieldMapper
{
public:
    enum class Drop {
        Recorded,       ///< the current row got the control; the next row is current
        Ignored,        ///< nothing under the point, or the dialog itself
        OtherWindow,    ///< the class differs from the recorded target's
        TopLevelItself, ///< the frame or caption of the target window itself
        NoAnswer,       ///< the target vanished or stopped answering mid-drop
    };

    FieldMapper(WindowSystem &windows, UserPrompts &prompts, const IdentityForm &form,
                QString mappingFile);

    /// Reads the target identity from the settings and the mapping file, and
    /// appends a row for every identity box the file lacks.
    void initialize();
    /// Before showing: no highlight, no last drop.
    void prepare();

    const MappingList &list() const { return m_list; }
    int currentRow() const { return m_current; }
    void setCurrentRow(int row);
    /// The instruction line for the current row.
    QString currentRowMessage() const;

    /// Moves the highlight to the control under the pointer.
    void moveTo(const QPoint &screenPoint);
    /// A drop on the dialog itself: only the highlight goes.
    void cancelDrag();
    /// The drop of the target at a screen point.
    Drop dropAt(const QPoint &screenPoint);
    /// Why the last drop recorded nothing, for the dialog's status line;
    /// empty after a recorded drop or a drop on the dialog itself.
    QString dropMessage() const { return m_dropMessage; }

    /// "Temizle": asks, then forgets the target and empties every row.
    bool clearAll();
    /// "Kaydet": asks, then writes the settings and the mapping file. False
    /// when the clerk said no or the file could not be written (error shown).
    bool save();
    /// Writes the settings and the mapping file without asking; false (error
    /// shown) when the file cannot be written.
    bool writeMapping();
    /// A drop on the foreground window is a drop on the dialog itself; without
    /// a dialog (command line) that check is off.
    void setIgnoreForeground(bool on) { m_ignoreForeground = on; }

    QString targetCaption() const { return m_caption; }
    QString targetClass() const { return m_class; }

private:
    Drop noAnswer();

    WindowSystem &m_windows;
    UserPrompts &m_prompts;
    const IdentityForm &m_form;
    QString m_mappingFile;
    MappingList m_list = MappingList::initial();
    int m_current = 0;
    bool m_ignoreForeground = true;
    QString m_caption;
    QString m_class;
    QString m_lastClass;
    QString m_lastPath;
    QString m_dropMessage;
};
