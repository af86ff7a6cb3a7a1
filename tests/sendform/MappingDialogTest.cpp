#include "sendform/FrameHighlight.h"
#include "sendform/ui/FrameOverlay.h"
#include "ManualClock.h"
#include "RecordingTransferRecords.h"
#include "ScriptedPrompts.h"
#include "sendform/SendFormService.h"
#include "sendform/ui/SendFormUi.h"
#include "core/SettingsStore.h"
#include "sendform/SimulatedWindowSystem.h"
#include "sendform/ui/TFFormAyar.h"
#include "app/ui/TFKimlikTara2.h"
#include "TempHome.h"

#include "QtPrinters.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class MappingDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir().mkpath(home.file(QStringLiteral("Config")));
        SettingsStore::setPrompts(&prompts);
        target =
            ws.addTopLevel(QStringLiteral("Misafir"), QStringLiteral("otel"), {0, 0, 400, 300});
        const WindowHandle panel = ws.addChild(target, QStringLiteral("panel"), {0, 0, 400, 300});
        ws.addChild(panel, QStringLiteral("text"), {0, 0, 100, 20});
        ws.addChild(panel, QStringLiteral("combo box"), {0, 100, 100, 20});
    }
    void TearDown() override { SettingsStore::setPrompts(nullptr); }

    QString mappingFile() const { return home.file(QStringLiteral("Config/PostInfo2.cfg")); }

    // A drag of the target icon from the dialog to a screen point.
    static void drag(TFFormAyar &dialog, const QPoint &to)
    {
        auto *icon = dialog.findChild<QLabel *>(QStringLiteral("Image1"));
        const QPoint from = icon->mapToGlobal(QPoint(5, 5));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(from), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(to), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(icon, &press);
        QApplication::sendEvent(icon, &move);
        QApplication::sendEvent(icon, &release);
    }

    TempHome home;
    ScriptedPrompts prompts;
    IdentityForm form;
    SimulatedWindowSystem ws;
    WindowHandle target = 0;
};

} // namespace

TEST_F(MappingDialogTest, DragOntoAControlFillsTheRowAndKaydetSaves)
{
    TFFormAyar dialog(ws, prompts, form, mappingFile());
    dialog.move(1000, 1000); // away from the target window
    dialog.kur();
    auto *list = dialog.findChild<QTableWidget *>(QStringLiteral("VLE"));
    auto *message = dialog.findChild<QLabel *>(QStringLiteral("LMesaj"));
    ASSERT_EQ(list->rowCount(), form.boxes().size() + 1);
    EXPECT_EQ(list->horizontalHeaderItem(1)->text(), QStringLiteral("Aktarılacak  Yer"));
    list->setCurrentCell(5, 1);
    EXPECT_EQ(message->text(), QStringLiteral("TCNO Eşleştirmek için hedefi sürükleyip bırakınız"));

    drag(dialog, QPoint(10, 110));
    EXPECT_EQ(list->item(5, 1)->text(), QStringLiteral("combo box 1;2"));
    EXPECT_EQ(list->currentRow(), 6);
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("AnaPencereTipi"))->text(),
              QStringLiteral("otel"));
    EXPECT_TRUE(ws.inverted.isEmpty()); // the highlight went with the drop
    EXPECT_EQ(HighlightedWindow(), WindowHandle(0));

    // A drop on the dialog itself records nothing.
    drag(dialog, dialog.frameGeometry().center());
    EXPECT_EQ(list->currentRow(), 6);
    EXPECT_EQ(list->item(6, 1)->text(), QString());

    prompts.answer(true);
    dialog.findChild<QPushButton *>(QStringLiteral("btnKaydet"))->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(home.readFile(QStringLiteral("Config/PostInfo2.cfg"))
                    .contains("\r\nTCNO=combo box 1;2\r\n"));
}

TEST_F(MappingDialogTest, MenuCommandHidesTheWindowAndReloadsItsList)
{
    home.writeFile(QStringLiteral("Config/PostInfo2.cfg"), "=\r\nTCNO=text 1;1\r\n");
    ManualClock clock;
    TFKimlikTara2 window(prompts, clock, QStringList());
    RecordingTransferRecords records;
    SendFormService sending(window.context(), ws, records);
    SendFormUi::install(window, sending);
    auto *list = window.findChild<QTableWidget *>(QStringLiteral("VLE"));
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->item(1, 1)->text(), QStringLiteral("text 1;1"));
    window.show();

    bool hiddenMeanwhile = false;
    QTimer::singleShot(0, [&] {
        hiddenMeanwhile = window.isHidden();
        // The file changes while the dialog is open; "Vazgeç" writes nothing.
        home.writeFile(QStringLiteral("Config/PostInfo2.cfg"), "=\r\nTCNO=text 1;2\r\nADI=\r\n");
        auto *dialog = qobject_cast<TFFormAyar *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QPushButton *>(QStringLiteral("btnKapat"))->click();
    });
    auto *action = window.findChild<QAction *>(QStringLiteral("GnderilecekFormuTanmla1"));
    ASSERT_TRUE(action->isEnabled());
    action->trigger();
    EXPECT_TRUE(hiddenMeanwhile);
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(list->rowCount(), 3);
    EXPECT_EQ(list->item(1, 1)->text(), QStringLiteral("text 1;2"));
    window.hide();
}

TEST_F(MappingDialogTest, WithoutTheBusTheDialogSaysSoAndOffersNoDrag)
{
    ws.setUnavailable(QStringLiteral("Erişilebilirlik veri yoluna bağlanılamadı"));
    TFFormAyar dialog(ws, prompts, form, mappingFile());
    dialog.kur();
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("LMesaj"))->text(),
              QStringLiteral("Erişilebilirlik veri yoluna bağlanılamadı"));
    EXPECT_FALSE(dialog.findChild<QLabel *>(QStringLiteral("Image1"))->isEnabled());
}

TEST(FrameOverlay, BandsToggleAndTheWindowLeavesWithTheLast)
{
    FrameOverlay overlay;
    overlay.toggle(QRect(10, 10, 100, 3));
    overlay.toggle(QRect(10, 13, 3, 47));
    EXPECT_TRUE(overlay.isVisible());
    EXPECT_EQ(overlay.geometry(), QRect(10, 10, 100, 50));
    EXPECT_EQ(overlay.mask(), QRegion(0, 0, 100, 3) + QRegion(0, 3, 3, 47));
    overlay.toggle(QRect(10, 10, 100, 3));
    overlay.toggle(QRect(10, 13, 3, 47));
    EXPECT_TRUE(overlay.bands().isEmpty());
    EXPECT_FALSE(overlay.isVisible());
}
