#pragma once

#include <QRect>
#include <QString>

class StatusSink;
class TemplateStore;

/// The run-time state of defining and choosing templates: the template in
/// use (`SeciliTanim`), the last selection not yet recorded
/// (`SonSecimKoordinat`) and define mode ("Tanıtma Aktif"). Lives as long as
/// the program; nothing of it is stored.
class TemplateSession
{
public:
    TemplateSession(TemplateStore &store, StatusSink &status);

    /// The captions of the main window's two pages; a template name holds one.
    static const QString FrontSide;
    static const QString BackSide;

    /// "Devam" in the selection dialog: the typed or chosen name, with
    /// "-" and the active page's caption appended unless it names a side
    /// already. Becomes `SeciliTanim`.
    void choose(const QString &typed, const QString &activePageCaption);
    /// The name "Devam" makes of `typed`.
    static QString withSide(const QString &typed, const QString &activePageCaption);
    const QString &SeciliTanim() const { return m_chosen; }

    /// A completed selection on the front or the back image. Both sides give
    /// coordinates, so that a template of a card's back can be drawn on the
    /// back image, and a drag never records an older rectangle than its own.
    void selected(const QRect &rect);
    const QString &SonSecimKoordinat() const { return m_pending; }

    void setDefineMode(bool on) { m_defining = on; }
    bool defineMode() const { return m_defining; }

    /// The recording step after a drop: in define mode, with a pending
    /// selection and a chosen template, a drop on one of the program's own
    /// identity boxes (`ownBox`, empty for any other window) records the
    /// rectangle under that box, says so in the status line and forgets the
    /// selection, so that it is recorded at most once. True when it recorded.
    bool recordDrop(const QString &ownBox);

private:
    TemplateStore &m_store;
    StatusSink &m_status;
    QString m_chosen;
    QString m_pending;
    bool m_defining = false;
};
