#pragma once

#include "support/VendorInfo.h"

#include <QUrl>

class UrlOpener;
class UserPrompts;

/// The manual, video, update notes, online support and feedback mail of the
/// "Tanımlamalar" menu, and the two links of the contact dialog.
class SupportLinks
{
public:
    /// A link whose [Destek] value is unset, or a manual that is missing, is
    /// explained through `prompts` (where the administrator puts it) instead.
    SupportLinks(UrlOpener &opener, UserPrompts &prompts, VendorInfo vendor);

    void openPdfManual();
    void openOnlineManual();
    void openTrainingVideo();
    void openUpdateNotes();
    void openOnlineSupport();
    void openFeedbackMail();
    /// Contact dialog: the vendor's web site.
    void openWebSite();
    /// Contact dialog: a support request mail.
    void openSupportMail();

    // The addresses themselves, for the handlers above and for tests.
    static QString manualPath();
    QUrl onlineManual() const;
    QUrl trainingVideo() const;
    QUrl updateNotes() const;
    QUrl onlineSupport() const;
    QUrl feedbackMail() const;
    QUrl supportMail() const;

    const VendorInfo &vendor() const { return m_vendor; }

private:
    QUrl onHost(const QString &host, const QString &path) const;
    /// Opens `url` when `setting` holds a value, else says who sets it.
    void openIfSet(const QString &setting, const char *what, const QUrl &url);

    UrlOpener &m_opener;
    UserPrompts &m_prompts;
    VendorInfo m_vendor;
};
