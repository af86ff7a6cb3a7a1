#include "SupportLinks.h"
#include "TFDestek.h"
#include "TempHome.h"
#include "UrlOpener.h"

#include <QLabel>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

struct RecordingOpener : UrlOpener {
    void open(const QUrl &url) override { opened.append(url); }
    QList<QUrl> opened;
};

} // namespace

TEST(SupportLinks, MenuAddressesCarryThePathsOnTheConfiguredHosts)
{
    TempHome home;
    home.writeFile(QStringLiteral("Vesikon.Ini"),
                   "[Destek]\nDokuman Sunucusu=https://docs.otel.test\n"
                   "Otel Sistemi Web Sitesi=https://otel.test\n");
    RecordingOpener opener;
    SupportLinks links(opener, VendorInfo::fromSettings());
    links.Klavuz1Click();
    links.EitimFilmi1Click();
    links.YaplanGncellemeriren1Click();
    links.OnlineDestekAln1Click();
    ASSERT_EQ(opener.opened.size(), 4);
    EXPECT_EQ(opener.opened[0].toString(),
              QStringLiteral("https://docs.otel.test/ftpnovra/Vesikon/klavuz/klavuz.mht"));
    EXPECT_EQ(opener.opened[1].toString(),
              QStringLiteral("https://docs.otel.test/ftpnovra/VesikonVideo/Vesikon.html"));
    EXPECT_EQ(opener.opened[2].toString(),
              QStringLiteral("https://otel.test/yeniservis/newservis/guncellemeler.asp?q_PROGADI=Vesikon"));
    EXPECT_EQ(opener.opened[3].toString(), QStringLiteral("https://otel.test"));
}

TEST(SupportLinks, FeedbackMailIsPercentEncodedAndDecodesToTheTexts)
{
    TempHome home;
    RecordingOpener opener;
    SupportLinks links(opener, VendorInfo::fromSettings());
    links.YorumlarnzEPostaleGnderin1Click();
    ASSERT_EQ(opener.opened.size(), 1);
    const QUrl mail = opener.opened.first();
    const QByteArray encoded = mail.toEncoded();
    EXPECT_TRUE(encoded.startsWith("mailto:yorum@example.com?subject=")) << encoded.constData();
    EXPECT_FALSE(encoded.contains(' '));
    EXPECT_FALSE(encoded.contains('\n'));
    const QUrlQuery query(mail);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Vesikon V1.3 İle İlgili Kullanıcı Yorumu"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
              QStringLiteral("Sayın Yetkili \r\nVesikon programı ile ilgili istek ve yorumlarım ..."));
}

TEST(SupportLinks, ManualOpensOnlyWhenItIsThere)
{
    TempHome home;
    RecordingOpener opener;
    SupportLinks links(opener, VendorInfo::fromSettings());
    links.PDFKlavuz1Click();
    EXPECT_TRUE(opener.opened.isEmpty());
    home.writeFile(QStringLiteral("Klavuz/Klavuz.PDF"), "%PDF-1.4");
    links.PDFKlavuz1Click();
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened.first().toLocalFile(), home.file(QStringLiteral("Klavuz/Klavuz.PDF")));
}

TEST(SupportLinks, ContactDialogLinksAndEscape)
{
    TempHome home;
    RecordingOpener opener;
    SupportLinks links(opener, VendorInfo::fromSettings());
    TFDestek dialog(links);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tanitim ve Destek"));
    dialog.show();
    QTest::mouseClick(dialog.findChild<QLabel *>(QStringLiteral("Label3")), Qt::LeftButton);
    QTest::mouseClick(dialog.findChild<QLabel *>(QStringLiteral("Label9")), Qt::LeftButton);
    ASSERT_EQ(opener.opened.size(), 2);
    EXPECT_EQ(opener.opened[0].toString(), QStringLiteral("https://www.example.com"));
    EXPECT_EQ(opener.opened[1].scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(QUrlQuery(opener.opened[1]).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Vesikon V1.3 Destek Talebi"));

    QTest::keyClick(&dialog, Qt::Key_A);
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible()) << "other keys do nothing";
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
}
