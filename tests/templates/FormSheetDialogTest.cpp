// The form-sheet dialog "Kimlik Tanit" and the choice dialog's two uses.

#include "core/EException.h"
#include "app/ui/ImageView.h"
#include "RecordingStatus.h"
#include "ScriptedPrompts.h"
#include "templates/ui/TFKimlikSec.h"
#include "templates/ui/TFKimlikTanit.h"
#include "TempHome.h"
#include "templates/TemplateSession.h"
#include "templates/TemplateStore.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

QImage sample(int width, QColor colour)
{
    QImage image(width, 100, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

TEST(FormSheetDialog, SavesAndLoadsASheetWithItsSampleImages)
{
    TempHome home;
    ScriptedPrompts prompts;
    const QStringList boxes{QStringLiteral("EDIT_TCNO"), QStringLiteral("Edit_ODANO")};
    TFKimlikTanit dialog(home.path(), boxes, prompts, {});
    auto *list = dialog.findChild<QTableWidget *>(QStringLiteral("VLE"));
    ASSERT_EQ(list->rowCount(), 3);
    EXPECT_EQ(list->item(1, 0)->text(), QStringLiteral("TCNO"));
    EXPECT_EQ(list->item(2, 0)->text(), QStringLiteral("ODANO"));

    // No name: the error, and nothing written.
    try {
        dialog.KaydetClick();
        ADD_FAILURE() << "saved without a name";
    } catch (const EException &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Önce Form Adını Giriniz !"));
    }
    EXPECT_TRUE(prompts.questions.isEmpty());

    dialog.frontView()->setImage(sample(160, Qt::red));
    dialog.backView()->setImage(sample(120, Qt::blue));
    dialog.nameBox()->setText(QStringLiteral("Öğrenci"));
    prompts.answer(false);
    dialog.KaydetClick(); // "Hayır": nothing written
    EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("Öğrenci.tnm"))));
    prompts.answer(true);
    dialog.KaydetClick();
    EXPECT_EQ(prompts.questions.last(), QStringLiteral("Ayarları Kaydetmek İstiyor musunuz ?"));
    EXPECT_EQ(QImage(home.file(QStringLiteral("Öğrenci_ON.jpg"))).width(), 160);
    EXPECT_EQ(QImage(home.file(QStringLiteral("Öğrenci_ARKA.jpg"))).width(), 120);

    // Another dialog opens the sheet: rows and both images, the name box untouched.
    TFKimlikTanit other(home.path(), {QStringLiteral("EDIT_ADI")}, prompts, {});
    other.loadSheet(home.file(QStringLiteral("Öğrenci.tnm")));
    auto *otherList = other.findChild<QTableWidget *>(QStringLiteral("VLE"));
    ASSERT_EQ(otherList->rowCount(), 3);
    EXPECT_EQ(otherList->item(2, 0)->text(), QStringLiteral("ODANO"));
    EXPECT_EQ(other.frontView()->image().width(), 160);
    EXPECT_EQ(other.backView()->image().width(), 120);
    EXPECT_TRUE(other.nameBox()->text().isEmpty());

    // "Temizle" after Yes: the keys of this window's boxes again.
    prompts.answer(true);
    other.TemizleClick();
    ASSERT_EQ(otherList->rowCount(), 2);
    EXPECT_EQ(otherList->item(1, 0)->text(), QStringLiteral("ADI"));
    EXPECT_EQ(other.frontView()->image().width(), 160);
}

TEST(FormSheetDialog, SheetWithoutItsImagesReportsTheMissingImageAfterTheList)
{
    TempHome home;
    ScriptedPrompts prompts;
    home.writeFile(QStringLiteral("Ehliyet.tnm"), "=\r\nADI=\r\n");
    TFKimlikTanit dialog(home.path(), {}, prompts, {});
    EXPECT_THROW(dialog.loadSheet(home.file(QStringLiteral("Ehliyet.tnm"))), EException);
    EXPECT_EQ(dialog.findChild<QTableWidget *>(QStringLiteral("VLE"))->rowCount(), 2);
}

TEST(ChoiceDialog, DefineUseTakesATypedNameReadingUseOnlyTheList)
{
    TempHome home;
    TemplateStore store(home.file(QStringLiteral("KimlikTanim.cfg")));
    store.record(QStringLiteral("Ehliyet-Arka Yüz"), QStringLiteral("EDIT_ADI"),
                 QStringLiteral("1,1,9,9"));
    RecordingStatus status;
    TemplateSession session(store, status);

    TFKimlikSec define(TFKimlikSec::Use::Define, store, session, QStringLiteral("Ön Yüz"));
    EXPECT_TRUE(define.combo()->isEditable());
    EXPECT_EQ(define.combo()->currentText(), QStringLiteral("Ehliyet-Arka Yüz"));
    define.combo()->setCurrentText(QStringLiteral("Ehliyet"));
    define.findChild<QAbstractButton *>(QStringLiteral("SBOk"))->click();
    EXPECT_EQ(define.result(), QDialog::Accepted);
    EXPECT_EQ(session.SeciliTanim(), QStringLiteral("Ehliyet-Ön Yüz"));

    TFKimlikSec read(TFKimlikSec::Use::Read, store, session, QStringLiteral("Ön Yüz"));
    EXPECT_FALSE(read.combo()->isEditable());
    read.findChild<QAbstractButton *>(QStringLiteral("SBVazgec"))->click();
    EXPECT_EQ(read.result(), QDialog::Rejected);
    EXPECT_EQ(session.SeciliTanim(), QStringLiteral("Ehliyet-Ön Yüz")); // "Vazgeç" keeps it
    read.findChild<QAbstractButton *>(QStringLiteral("SBOk"))->click();
    EXPECT_EQ(session.SeciliTanim(), QStringLiteral("Ehliyet-Arka Yüz")); // the side is in the name

    // Reading with an empty store: the dialog says why the list is empty.
    TemplateStore none(home.file(QStringLiteral("yok.cfg")));
    TFKimlikSec empty(TFKimlikSec::Use::Read, none, session, QStringLiteral("Ön Yüz"));
    EXPECT_NE(empty.findChild<QWidget *>(QStringLiteral("LBosListe")), nullptr);
    empty.findChild<QAbstractButton *>(QStringLiteral("SBOk"))->click();
    EXPECT_EQ(empty.result(), QDialog::Rejected);
}
