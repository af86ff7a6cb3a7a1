#include "support/SupportLinks.h"

#include "core/HomeFolder.h"
#include "support/UrlOpener.h"
#include "core/UserPrompts.h"

#include <QCoreApplication>
#include <QFileInfo>

SupportLinks::SupportLinks(UrlOpener &opener, UserPrompts &prompts, VendorInfo vendor)
    : m_opener(opener), m_prompts(prompts), m_vendor(std::move(vendor))
{
}

QString SupportLinks::manualPath()
{
    return HomeFolder::file(QStringLiteral("Klavuz/Klavuz.PDF"));
}

QUrl SupportLinks::onHost(const QString &host, const QString &path) const
{
    // Resolved as a link on a page of the host: "/a/b?q" replaces the host's
    // path and query, a whole address replaces the host.
    return QUrl(host).resolved(QUrl(path.trimmed()));
}

QUrl SupportLinks::onlineManual() const
{
    return onHost(m_vendor.documentationHost, m_vendor.manualPath);
}

QUrl SupportLinks::trainingVideo() const
{
    return onHost(m_vendor.documentationHost, m_vendor.videoPath);
}

QUrl SupportLinks::updateNotes() const
{
    return onHost(m_vendor.hotelSystemSite, m_vendor.updatesPath);
}

QUrl SupportLinks::onlineSupport() const
{
    return QUrl(m_vendor.hotelSystemSite);
}

static QUrl mailTo(const QString &address, const QString &subject, const QString &body)
{
    // Subject and body are percent-encoded: blanks and line breaks in a raw
    // mailto address break real mail programs.
    QByteArray encoded = "mailto:" + QUrl::toPercentEncoding(address, "@") +
                         "?subject=" + QUrl::toPercentEncoding(subject);
    if (!body.isNull())
        encoded += "&body=" + QUrl::toPercentEncoding(body);
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

// The subject names the version that runs, so the vendor knows what the
// clerk writes about.
static QString mailSubject(const QString &topic)
{
    return QStringLiteral("Vesikon V") + QStringLiteral(VESIKON_VERSION) + QLatin1Char(' ') + topic;
}

QUrl SupportLinks::feedbackMail() const
{
    return mailTo(
        m_vendor.feedbackAddress, mailSubject(QStringLiteral("İle İlgili Kullanıcı Yorumu")),
        QStringLiteral("Sayın Yetkili \r\nVesikon programı ile ilgili istek ve yorumlarım ..."));
}

QUrl SupportLinks::supportMail() const
{
    return mailTo(m_vendor.supportAddress, mailSubject(QStringLiteral("Destek Talebi")), QString());
}

void SupportLinks::openPdfManual()
{
    if (QFileInfo::exists(manualPath())) {
        m_opener.open(QUrl::fromLocalFile(manualPath()));
        return;
    }
    m_prompts.showMessage(
        QCoreApplication::translate("SupportLinks",
                                    "PDF kullanım kılavuzu bulunamadı.\nAranan dosya : %1\n"
                                    "Kılavuzu sistem yöneticisi bu adla oraya koyar.")
            .arg(manualPath()));
}

void SupportLinks::openIfSet(const QString &setting, const char *what, const QUrl &url)
{
    if (!setting.trimmed().isEmpty()) {
        m_opener.open(url);
        return;
    }
    m_prompts.showMessage(QString::fromUtf8(what) +
                          QCoreApplication::translate("SupportLinks", " ayarlanmamış.\n") +
                          VendorInfo::settingsHint());
}

void SupportLinks::openOnlineManual()
{
    openIfSet(m_vendor.documentationHost, "\"Dokuman Sunucusu\"", onlineManual());
}

void SupportLinks::openTrainingVideo()
{
    openIfSet(m_vendor.documentationHost, "\"Dokuman Sunucusu\"", trainingVideo());
}

void SupportLinks::openUpdateNotes()
{
    openIfSet(m_vendor.hotelSystemSite, "\"Otel Sistemi Web Sitesi\"", updateNotes());
}

void SupportLinks::openOnlineSupport()
{
    openIfSet(m_vendor.hotelSystemSite, "\"Otel Sistemi Web Sitesi\"", onlineSupport());
}

void SupportLinks::openFeedbackMail()
{
    openIfSet(m_vendor.feedbackAddress, "\"Yorum EPosta\"", feedbackMail());
}

void SupportLinks::openWebSite()
{
    openIfSet(m_vendor.webSite, "\"Web Sitesi\"", QUrl(m_vendor.webSite));
}

void SupportLinks::openSupportMail()
{
    openIfSet(m_vendor.supportAddress, "\"Destek EPosta\"", supportMail());
}
