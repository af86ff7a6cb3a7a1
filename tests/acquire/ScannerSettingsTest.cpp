#include "acquire/ui/AcquireUi.h"
#include "core/Cp1254.h"
#include "ManualClock.h"
#include "acquire/ScannerSettings.h"
#include "ScriptedPrompts.h"
#include "core/SettingsStore.h"
#include "acquire/ui/TFImageAyar.h"
#include "app/ui/TFKimlikTara2.h"
#include "TempHome.h"
#include "acquire/sane/SaneScanner.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

SaneScanner &scanner()
{
    static SaneScanner instance;
    return instance;
}

// Runs `act` on the settings dialog once it is open and modal. The window's
// events go on while the devices are listed, so the dialog may come later.
void whenDialogOpens(const std::function<void(TFImageAyar &)> &act, int triesLeft = 1000)
{
    QTimer::singleShot(10, [act, triesLeft] {
        auto *dialog = qobject_cast<TFImageAyar *>(QApplication::activeModalWidget());
        if (!dialog) {
            ASSERT_GT(triesLeft, 0) << "the settings dialog never opened";
            whenDialogOpens(act, triesLeft - 1);
            return;
        }
        act(*dialog);
    });
}

template <typename T> T *child(QWidget &parent, const char *name)
{
    return parent.findChild<T *>(QString::fromLatin1(name));
}

} // namespace

TEST(ScannerSettings, SavingWritesTheTextThenTheChosenScannerAndTheWindowRereads)
{
    TempHome home;
    ScriptedPrompts prompts;
    ManualClock clock;
    SettingsStore::setPrompts(&prompts);
    TFKimlikTara2 window(prompts, clock, {});
    whenDialogOpens([](TFImageAyar &dialog) {
        auto *list = child<QComboBox>(dialog, "CB_TARAYICISEC");
        EXPECT_EQ(list->count(), 2);
        EXPECT_EQ(list->currentIndex(), -1) << "nothing configured yet";
        EXPECT_TRUE(list->itemText(1).contains(QStringLiteral("Noname"))) << "vendor shown";
        list->setCurrentIndex(1);
        // Each retention key with a sentence on what it does.
        const QString privacy = child<QLabel>(dialog, "LGizlilik")->text();
        for (const char *key : {"\"Resim Saklama Gunu\": ", "\"Silinen Kayit Saklama Gunu\": ",
                                "\"Kayit Saklama Yili\": "})
            EXPECT_TRUE(privacy.contains(QString::fromUtf8(key))) << key;
        auto *text = child<QPlainTextEdit>(dialog, "MEMO_CONFIG");
        QString ini = text->toPlainText();
        ini.replace(QStringLiteral("Default Resolution=300"),
                    QStringLiteral("Default Resolution=600"));
        // The list's choice wins over a line edited in the text.
        ini.replace(QStringLiteral("Default Scanner="), QStringLiteral("Default Scanner=elle"));
        text->setPlainText(ini);
        child<QPushButton>(dialog, "BTN_TARAYICI_OCR_KAYDET")->click();
    });
    AcquireUi::openSettings(window, scanner(), prompts);

    EXPECT_EQ(prompts.messages,
              QStringList(QStringLiteral("Tarayıcı ve OCR Ayarlarınız Kaydedildi")));
    EXPECT_TRUE(home.settingsText().contains(QStringLiteral("Default Scanner=test:1\n")));
    // Vendor and model find the scanner again under a new USB name.
    EXPECT_TRUE(home.settingsText().contains(QStringLiteral("Default Scanner Vendor=Noname\n")));
    EXPECT_TRUE(
        home.settingsText().contains(QStringLiteral("Default Scanner Model=frontend-tester\n")));
    EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("LStatu"))->text(),
              QStringLiteral("Seçili Tarayıcı : test:1 Çözünürlük : 600"));
}

TEST(ScannerSettings, LeavingWritesNothingAndAWindows1254FileKeepsItsCodePage)
{
    TempHome home;
    const QByteArray original = Cp1254::encode(QStringLiteral(
        "[Common]\r\nDefault Scanner=test:0\r\n[Tarama Sonrası]\r\nOtomatik Forma Gonder=0\r\n"));
    home.writeFile(QStringLiteral("Vesikon.Ini"), original);
    ScriptedPrompts prompts;
    ScannerSettings settings(scanner());

    {
        TFImageAyar dialog(settings, prompts);
        dialog.prepare();
        EXPECT_EQ(child<QComboBox>(dialog, "CB_TARAYICISEC")->currentData().toString(),
                  QStringLiteral("test:0"));
        EXPECT_TRUE(child<QPlainTextEdit>(dialog, "MEMO_CONFIG")
                        ->toPlainText()
                        .contains(QStringLiteral("Sonrası")));
        child<QPlainTextEdit>(dialog, "MEMO_CONFIG")->setPlainText(QStringLiteral("bozuk"));
        child<QPushButton>(dialog, "Button1")->click();
    }
    EXPECT_EQ(home.readFile(QStringLiteral("Vesikon.Ini")), original);

    settings.save(settings.loadText().replace(QStringLiteral("=0"), QStringLiteral("=1")),
                  QString());
    const QByteArray saved = home.readFile(QStringLiteral("Vesikon.Ini"));
    EXPECT_EQ(
        Cp1254::decode(saved),
        QStringLiteral(
            "[Common]\r\nDefault Scanner=\r\n[Tarama Sonrası]\r\nOtomatik Forma Gonder=1\r\n"))
        << "no entry chosen writes an empty scanner; code page and line ends kept";
}
