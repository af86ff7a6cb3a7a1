#include "support/SupportLinks.h"
#include "ScriptedPrompts.h"
#include "support/ui/TFDestek.h"
#include "TempHome.h"
#include "support/UrlOpener.h"

#include <QLabel>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

struct RecordingOpener : UrlOpener {
    void open(const QUrl &url) override { opened.append(url); }
    QList<QUrl> opened;
};

// A [Destek] section as an administrator fills it in.
const char kFilledIn[] =
    "[Destek]\nWeb Sitesi=https://www.bayi.test\nBilgi EPosta=bilgi@bayi.test\n"
    "Destek EPosta=destek@bayi.test\nYorum EPosta=yorum@bayi.test\n"
    "Ofis 1 Yeri=Antalya\nOfis 1 Tel=0 242 555 01 02\n";

} // namespace

TEST(SupportLinks, MenuAddressesCarryThePathsOnTheConfiguredHosts)
{
    TempHome home;
    home.writeFile(QStringLiteral("Vesikon.Ini"),
                   "[Destek]\nDokuman Sunucusu=https://docs.otel.test\n"
                   "Otel Sistemi Web Sitesi=https://otel.test\n");
    RecordingOpener opener;
    ScriptedPrompts prompts;
    SupportLinks links(opener, prompts, VendorInfo::fromSettings());
    links.openOnlineManual();
    links.openTrainingVideo();
    links.openUpdateNotes();
    links.openOnlineSupport();
    ASSERT_EQ(opener.opened.size(), 4);
    EXPECT_EQ(opener.opened[0].toString(),
              QStringLiteral("https://docs.otel.test/ftpnovra/Vesikon/klavuz/klavuz.mht"));
    EXPECT_EQ(opener.opened[1].toString(),
              QStringLiteral("https://docs.otel.test/ftpnovra/VesikonVideo/Vesikon.html"));
    EXPECT_EQ(opener.opened[2].toString(),
              QStringLiteral(
                  "https://otel.test/yeniservis/newservis/guncellemeler.asp?q_PROGADI=Vesikon"));
    EXPECT_EQ(opener.opened[3].toString(), QStringLiteral("https://otel.test"));
}

TEST(SupportLinks, AdministratorMovesTheHelpPagesByPathOrWholeAddress)
{
    TempHome home;
    home.writeFile(QStringLiteral("Vesikon.Ini"),
                   "[Destek]\nDokuman Sunucusu=https://docs.otel.test/eski/\n"
                   "Otel Sistemi Web Sitesi=https://otel.test\n"
                   "Klavuz Yolu=/yardim/kilavuz.html\n"
                   "Video Yolu=https://video.bayi.test/vesikon?dil=tr\n"
                   "Guncellemeler Yolu=/notlar.asp?program=Vesikon&surum=1.5\n");
    RecordingOpener opener;
    ScriptedPrompts prompts;
    SupportLinks links(opener, prompts, VendorInfo::fromSettings());
    links.openOnlineManual();
    links.openTrainingVideo();
    links.openUpdateNotes();
    ASSERT_EQ(opener.opened.size(), 3);
    EXPECT_EQ(opener.opened[0].toString(),
              QStringLiteral("https://docs.otel.test/yardim/kilavuz.html"));
    EXPECT_EQ(opener.opened[1].toString(),
              QStringLiteral("https://video.bayi.test/vesikon?dil=tr"));
    EXPECT_EQ(opener.opened[2].toString(),
              QStringLiteral("https://otel.test/notlar.asp?program=Vesikon&surum=1.5"));
}

TEST(SupportLinks, FeedbackMailIsPercentEncodedAndDecodesToTheTexts)
{
    TempHome home;
    home.writeFile(QStringLiteral("Vesikon.Ini"), kFilledIn);
    RecordingOpener opener;
    ScriptedPrompts prompts;
    SupportLinks links(opener, prompts, VendorInfo::fromSettings());
    links.openFeedbackMail();
    ASSERT_EQ(opener.opened.size(), 1);
    const QUrl mail = opener.opened.first();
    const QByteArray encoded = mail.toEncoded();
    EXPECT_TRUE(encoded.startsWith("mailto:yorum@bayi.test?subject=")) << encoded.constData();
    EXPECT_FALSE(encoded.contains(' '));
    EXPECT_FALSE(encoded.contains('\n'));
    const QUrlQuery query(mail);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Vesikon V" VESIKON_VERSION " İle İlgili Kullanıcı Yorumu"));
    EXPECT_EQ(
        query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
        QStringLiteral("Sayın Yetkili \r\nVesikon programı ile ilgili istek ve yorumlarım ..."));
}

TEST(SupportLinks, ManualOpensWhenItIsThereAndSaysWhereItIsLookedForWhenNot)
{
    TempHome home;
    RecordingOpener opener;
    ScriptedPrompts prompts;
    SupportLinks links(opener, prompts, VendorInfo::fromSettings());
    links.openPdfManual();
    EXPECT_TRUE(opener.opened.isEmpty());
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].contains(home.file(QStringLiteral("Klavuz/Klavuz.PDF"))));
    home.writeFile(QStringLiteral("Klavuz/Klavuz.PDF"), "%PDF-1.4");
    links.openPdfManual();
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened.first().toLocalFile(), home.file(QStringLiteral("Klavuz/Klavuz.PDF")));
    EXPECT_EQ(prompts.messages.size(), 1);
}

TEST(SupportLinks, UnsetContactsOpenNothingAndSayWhereTheAdministratorSetsThem)
{
    TempHome home;
    RecordingOpener opener;
    ScriptedPrompts prompts;
    SupportLinks links(opener, prompts, VendorInfo::fromSettings());
    EXPECT_FALSE(links.vendor().contactsComplete());
    links.openWebSite();
    links.openSupportMail();
    links.openFeedbackMail();
    links.openOnlineSupport();
    EXPECT_TRUE(opener.opened.isEmpty());
    ASSERT_EQ(prompts.messages.size(), 4);
    for (const QString &message : std::as_const(prompts.messages)) {
        EXPECT_TRUE(message.contains(QStringLiteral("[Destek]")));
        EXPECT_TRUE(message.contains(home.file(QStringLiteral("Vesikon.Ini"))));
    }
    EXPECT_TRUE(prompts.messages[0].startsWith(QStringLiteral("\"Web Sitesi\" ayarlanmamış.")));
    // No made-up number or address anywhere.
    TFDestek dialog(links);
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        EXPECT_FALSE(label->text().contains(QStringLiteral("example")))
            << label->text().toStdString();
        EXPECT_FALSE(label->text().contains(QStringLiteral("000 00")))
            << label->text().toStdString();
    }
    const QLabel *hint = dialog.findChild<QLabel *>(QStringLiteral("LDestekAyar"));
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text(), VendorInfo::settingsHint());
}

TEST(SupportLinks, ContactDialogShowsTheSettingsLinksAndEscape)
{
    TempHome home;
    home.writeFile(QStringLiteral("Vesikon.Ini"), kFilledIn);
    RecordingOpener opener;
    ScriptedPrompts prompts;
    SupportLinks links(opener, prompts, VendorInfo::fromSettings());
    TFDestek dialog(links);
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("LDestekAyar")), nullptr);
    QStringList texts;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        texts.append(label->text());
    EXPECT_TRUE(texts.contains(QStringLiteral("Antalya Tel : 0 242 555 01 02")));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tanitim ve Destek"));
    dialog.show();
    QTest::mouseClick(dialog.findChild<QLabel *>(QStringLiteral("Label3")), Qt::LeftButton);
    QTest::mouseClick(dialog.findChild<QLabel *>(QStringLiteral("Label9")), Qt::LeftButton);
    ASSERT_EQ(opener.opened.size(), 2);
    EXPECT_EQ(opener.opened[0].toString(), QStringLiteral("https://www.bayi.test"));
    EXPECT_EQ(opener.opened[1].scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(
        QUrlQuery(opener.opened[1]).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
        QStringLiteral("Vesikon V" VESIKON_VERSION " Destek Talebi"));

    QTest::keyClick(&dialog, Qt::Key_A);
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible()) << "other keys do nothing";
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
}
