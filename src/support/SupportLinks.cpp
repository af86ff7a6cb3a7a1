#include "SupportLinks.h"

#include "HomeFolder.h"
#include "UrlOpener.h"
#include "UserPrompts.h"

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
    QUrl url(host);
    url.setPath(path);
    return url;
}

QUrl SupportLinks::onlineManual() const
{
    return onHost(m_vendor.documentationHost,
                  QStringLiteral("/ftpnovra/Vesikon/klavuz/klavuz.mht"));
}

QUrl SupportLinks::trainingVideo() const
{
    return onHost(m_vendor.documentationHost,
                  QStringLiteral("/ftpnovra/VesikonVideo/Vesikon.html"));
}

QUrl SupportLinks::updateNotes() const
{
    QUrl url =
        onHost(m_vendor.hotelSystemSite, QStringLiteral("/yeniservis/newservis/guncellemeler.asp"));
    url.setQuery(QStringLiteral("q_PROGADI=Vesikon"));
    return url;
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

QUrl SupportLinks::feedbackMail() const
{
    return mailTo(
        m_vendor.feedbackAddress, QStringLiteral("Vesikon V1.3 İle İlgili Kullanıcı Yorumu"),
        QStringLiteral("Sayın Yetkili \r\nVesikon programı ile ilgili istek ve yorumlarım ..."));
}

QUrl SupportLinks::supportMail() const
{
    return mailTo(m_vendor.supportAddress, QStringLiteral("Vesikon V1.3 Destek Talebi"), QString());
}

void SupportLinks::openPdfManual()
{
    if (QFileInfo::exists(manualPath())) {
        m_opener.open(QUrl::fromLocalFile(manualPath()));
        return;
    }
    m_prompts.showMessage(QStringLiteral("PDF kullanım kılavuzu bulunamadı.\nAranan dosya : %1\n"
                                         "Kılavuzu sistem yöneticisi bu adla oraya koyar.")
                              .arg(manualPath()));
}

void SupportLinks::openIfSet(const QString &setting, const char *what, const QUrl &url)
{
    if (!setting.trimmed().isEmpty()) {
        m_opener.open(url);
        return;
    }
    m_prompts.showMessage(QString::fromUtf8(what) + QStringLiteral(" ayarlanmamış.\n") +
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
