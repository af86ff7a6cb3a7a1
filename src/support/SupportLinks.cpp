#include "SupportLinks.h"

#include "HomeFolder.h"
#include "UrlOpener.h"

#include <QFileInfo>

SupportLinks::SupportLinks(UrlOpener &opener, VendorInfo vendor)
    : m_opener(opener), m_vendor(std::move(vendor))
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
    return onHost(m_vendor.documentationHost, QStringLiteral("/ftpnovra/Vesikon/klavuz/klavuz.mht"));
}

QUrl SupportLinks::trainingVideo() const
{
    return onHost(m_vendor.documentationHost, QStringLiteral("/ftpnovra/VesikonVideo/Vesikon.html"));
}

QUrl SupportLinks::updateNotes() const
{
    QUrl url = onHost(m_vendor.hotelSystemSite,
                      QStringLiteral("/yeniservis/newservis/guncellemeler.asp"));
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
    QByteArray encoded = "mailto:" + QUrl::toPercentEncoding(address, "@") + "?subject="
                         + QUrl::toPercentEncoding(subject);
    if (!body.isNull())
        encoded += "&body=" + QUrl::toPercentEncoding(body);
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

QUrl SupportLinks::feedbackMail() const
{
    return mailTo(m_vendor.feedbackAddress,
                  QStringLiteral("Vesikon V1.3 İle İlgili Kullanıcı Yorumu"),
                  QStringLiteral("Sayın Yetkili \r\nVesikon programı ile ilgili istek ve yorumlarım ..."));
}

QUrl SupportLinks::supportMail() const
{
    return mailTo(m_vendor.supportAddress, QStringLiteral("Vesikon V1.3 Destek Talebi"), QString());
}

void SupportLinks::PDFKlavuz1Click()
{
    // No manual installed: nothing visible happens.
    if (QFileInfo::exists(manualPath()))
        m_opener.open(QUrl::fromLocalFile(manualPath()));
}

void SupportLinks::Klavuz1Click() { m_opener.open(onlineManual()); }
void SupportLinks::EitimFilmi1Click() { m_opener.open(trainingVideo()); }
void SupportLinks::YaplanGncellemeriren1Click() { m_opener.open(updateNotes()); }
void SupportLinks::OnlineDestekAln1Click() { m_opener.open(onlineSupport()); }
void SupportLinks::YorumlarnzEPostaleGnderin1Click() { m_opener.open(feedbackMail()); }
void SupportLinks::openWebSite() { m_opener.open(QUrl(m_vendor.webSite)); }
void SupportLinks::openSupportMail() { m_opener.open(supportMail()); }
