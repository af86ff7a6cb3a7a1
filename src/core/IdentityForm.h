#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

/// The identity form: the named boxes that every reader fills, the store saves
/// and the transfers read, in the window's creation order. The main window's
/// edit boxes mirror it; logic never touches widgets.
class IdentityForm : public QObject
{
    Q_OBJECT

public:
    enum class Page { Front, Back, Debug };

    struct Box {
        QString name;  ///< component name, e.g. "EDIT_TCNO", "Edit_ODANO"
        QString label; ///< caption beside the box; empty for none
        Page page;
        bool shown;    ///< hidden boxes are filled and read like the others
        bool readOnly; ///< the image file-name boxes
        QString text;
        bool warning = false;  ///< shape check failed: painted light red
        bool doubtful = false; ///< the zone's own checks failed: painted light red too
        QString doubtReason;   ///< which check failed or which rule doubted
    };

    explicit IdentityForm(QObject *parent = nullptr);

    const QList<Box> &boxes() const { return m_boxes; }
    QStringList names() const;
    /// Names compare without regard to case ("EDIT_ODANO" finds "Edit_ODANO").
    bool contains(const QString &name) const;
    /// The box's name as the form spells it, or empty when there is none.
    QString canonicalName(const QString &name) const;

    /// A name the form does not hold is a programming error (names come from
    /// Box, or are checked with contains() first): it asserts in a debug
    /// build; a release build reads empty, writes nothing, logs it on the
    /// category "vesikon.form" and counts it in unknownNameUses().
    QString text(const QString &name) const;
    /// Emits textChanged only on a change. An unknown name: as text().
    void setText(const QString &name, const QString &text);
    /// How often text() or setText() were given a name the form does not
    /// hold, in this process; the tests require none.
    static int unknownNameUses();
    bool warning(const QString &name) const;
    void setWarning(const QString &name, bool on);
    /// A value the document's own checks do not confirm (a failed check
    /// digit, a filler left in, an impossible date). Kept apart from the
    /// shape warning, which follows every change of the text; a new text
    /// (the clerk's correction) drops it.
    bool doubtful(const QString &name) const;
    /// `reason` names the check that failed or the rule that doubted, for
    /// the clerk ("Kontrol hanesi tutmuyor"); a mark always has one.
    void setDoubtful(const QString &name, bool on, const QString &reason = kCheckDigitFails);
    /// Why the box is marked; empty when it is not.
    QString doubtReason(const QString &name) const;
    /// True when any box is doubtful.
    bool anyDoubtful() const;
    /// The marked boxes, in the form's order.
    QStringList doubtfulBoxes() const;
    /// The page of a box.
    Page page(const QString &name) const;

    /// The reason of a failed check digit, the zone's most common doubt.
    static const QString kCheckDigitFails;

    /// Empties every box, hidden and file-name boxes and EDIT_NULL included,
    /// and drops every warning and doubt.
    void clear();

    /// Initial text of the sink box.
    static constexpr const char *NullInitialText = "Silmeyin!";

Q_SIGNALS:
    void textChanged(const QString &name, const QString &text);
    void warningChanged(const QString &name, bool on);
    void doubtfulChanged(const QString &name, bool on);

private:
    int indexOf(const QString &name) const;
    /// indexOf, reporting a name the form does not hold.
    int knownIndex(const QString &name) const;

    QList<Box> m_boxes;
    QHash<QString, int> m_index; // upper-case name -> position
};
