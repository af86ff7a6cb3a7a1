// The record list in the running main window: real rows from a real SQLite
// file, the row colours, the "&Kaydet" button, "Kaydı Seç" with its images and
// the first showing with the daily backup question.
#include "store/ui/RecordListPanel.h"
#include "store/IdentityDatabase.h"
#include "store/RetentionPurge.h"
#include "store/IdentityStore.h"
#include "app/ui/ImageView.h"
#include "ManualClock.h"
#include "store/ui/RecordGrid.h"
#include "ScriptedPrompts.h"
#include "core/SettingsStore.h"
#include "app/ui/TFKimlikTara2.h"
#include "TempHome.h"
#include "TestText.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

struct Desk {
    TempHome home;
    ScriptedPrompts prompts;
    ManualClock clock{QDateTime(QDate(2026, 3, 11), QTime(9, 0))};
    IdentityDatabase database;
    std::unique_ptr<TFKimlikTara2> window;
    std::unique_ptr<IdentityStore> store;

    Desk()
    {
        SettingsStore::setPrompts(&prompts);
        window = std::make_unique<TFKimlikTara2>(prompts, clock, QStringList());
        store = std::make_unique<IdentityStore>(database, window->context());
        RecordListPanel::install(*window, *store);
    }
    ~Desk()
    {
        window.reset();
        SettingsStore::setPrompts(nullptr);
    }
    template <typename T> T *find(const char *name) { return window->findChild<T *>(s(name)); }
    qint64 save(const QString &surname)
    {
        window->form().clear();
        window->form().setText(s("EDIT_SOYADI"), surname);
        window->form().setText(s("EDIT_ADI"), s("ALİ"));
        return store->saveForm();
    }
};

} // namespace

TEST(RecordListPanelTest, FirstShowingBacksUpAndListsTodaysRowsInColour)
{
    Desk desk;
    const qint64 sent = desk.save(s("GONDERILDI"));
    desk.save(s("BEKLIYOR"));
    desk.store->raiseTransferCount(sent);
    desk.prompts.answer(true); // the daily backup question

    desk.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(desk.window.get()));
    EXPECT_EQ(desk.prompts.questions,
              QStringList{s("Bu Gün Yedek Alınması Gerekiyor; Onaylıyor musunuz ?")});
    EXPECT_TRUE(QFileInfo::exists(desk.home.file(s("Yedek/Cars/NOVRAKIMLIK.db"))));
    EXPECT_TRUE(desk.find<QLabel>("LStatu")->text().startsWith(s("Seçili Tarayıcı : ")));

    RecordGrid *grid = desk.find<RecordGrid>("DBG");
    ASSERT_NE(grid, nullptr);
    QAbstractItemModel *model = grid->model();
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(grid->currentIndex().row(), 1) << "the list stands on its last row";
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), s("ID"));
    EXPECT_EQ(grid->columnWidth(1), 81);
    EXPECT_EQ(model->data(model->index(1, 3)).toString(), s("BEKLIYOR"));
    EXPECT_EQ(model->data(model->index(1, 3), Qt::BackgroundRole).value<QColor>(),
              QColor(208, 248, 199));
    desk.find<QCheckBox>("CBRenkli")->setChecked(false);
    EXPECT_EQ(model->data(model->index(1, 3), Qt::BackgroundRole).value<QColor>(),
              QColor(230, 230, 230));
    const QImage shot = desk.window->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    if (const QString out = qEnvironmentVariable("VESIKON_SCREENSHOT"); !out.isEmpty())
        shot.save(out);
}

TEST(RecordListPanelTest, SaveButtonAndShowingARecordWithItsImages)
{
    Desk desk;
    WriteSetting(kSettingsBase, s("Yedekleme"), s("Acılısta Otomatik Yedekleme Atif"), s("0"));
    desk.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(desk.window.get()));

    auto *save = desk.find<QToolButton>("SBKaydet");
    ASSERT_TRUE(save && save->isEnabled());
    QImage front(40, 30, QImage::Format_RGB32);
    front.fill(Qt::blue);
    const QString frontPath = desk.home.file(s("on.png"));
    ASSERT_TRUE(front.save(frontPath));
    desk.window->form().setText(s("EDIT_SOYADI"), s("KAYA"));
    desk.window->form().setText(s("EDIT_ONYUZ"), frontPath);
    desk.window->form().setText(s("EDIT_ARKAYUZ"), desk.home.file(s("tasindi.png")));
    QTest::mouseClick(save, Qt::LeftButton);
    const QString id = desk.window->form().text(s("EDIT_KIMLIKID"));
    EXPECT_FALSE(id.isEmpty());
    EXPECT_EQ(desk.find<RecordGrid>("DBG")->model()->rowCount(), 1);

    desk.window->BilgileriTemizle1Click();
    QTest::mouseClick(desk.find<QPushButton>("SBEdit"), Qt::LeftButton);
    EXPECT_EQ(desk.window->form().text(s("EDIT_SOYADI")), s("KAYA"));
    EXPECT_EQ(desk.window->form().text(s("EDIT_KIMLIKID")), id);
    EXPECT_FALSE(desk.window->view(ImageSet::Slot::Front).isBlank());
    EXPECT_TRUE(desk.window->view(ImageSet::Slot::Back).isBlank())
        << "a moved file leaves its view empty";
    EXPECT_TRUE(desk.prompts.errors.isEmpty());
    // The line no longer confirms the save: it names the record opened.
    EXPECT_EQ(desk.find<QLabel>("LStatu")->text(), s("Kayıt açıldı (No %1)").arg(id));

    // Delete from the bar ("Hayır" the default), then the repair item of the menu.
    desk.prompts.answer(true);
    QTest::mouseClick(desk.find<QPushButton>("SBKayitSil"), Qt::LeftButton);
    EXPECT_EQ(desk.prompts.defaultNo.size(), 1);
    EXPECT_EQ(desk.find<QLabel>("LStatu")->text(), s("Silindi (No %1) : KAYA").arg(id));
    EXPECT_EQ(desk.find<RecordGrid>("DBG")->model()->rowCount(), 0);
    QTest::mouseClick(desk.find<QCheckBox>("CBEKSIK"), Qt::LeftButton);
    EXPECT_EQ(desk.find<RecordGrid>("DBG")->model()->rowCount(), 1);
    auto *repair = desk.find<QAction>("SilinenleriDzelt1");
    ASSERT_TRUE(repair && repair->isEnabled());
    repair->trigger();
    EXPECT_TRUE(desk.prompts.errors.isEmpty());
}

TEST(RecordListPanelTest, SearchBarAndCriteriaStayInStep)
{
    Desk desk;
    WriteSetting(kSettingsBase, s("Yedekleme"), s("Acılısta Otomatik Yedekleme Atif"), s("0"));
    desk.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(desk.window.get()));
    desk.save(s("KAYA"));
    desk.save(s("YILMAZ"));
    auto *surname = desk.find<QLineEdit>("AraEditSoyad");
    QTest::keyClicks(surname, s("YIL"));
    QTest::mouseClick(desk.find<QPushButton>("SBAra"), Qt::LeftButton);
    EXPECT_EQ(desk.find<RecordGrid>("DBG")->model()->rowCount(), 1);
    // "Kriter Sil" empties the boxes and lists again: the list never shows
    // rows of criteria the boxes no longer hold.
    QTest::mouseClick(desk.find<QPushButton>("SBAraTemizle"), Qt::LeftButton);
    EXPECT_TRUE(surname->text().isEmpty());
    EXPECT_EQ(desk.find<RecordGrid>("DBG")->model()->rowCount(), 2);
    // Typed but not searched: a reset still clears the box.
    QTest::keyClicks(surname, s("KA"));
    desk.store->list().resetCriteria();
    EXPECT_TRUE(surname->text().isEmpty());
}

// A limit set at the desk: the first showing removes what is past it and
// says so, with a warning for an archive open to others; the context menu
// erases a guest for good after a question naming the guest.
TEST(RecordListPanelTest, PurgeAtStartAndPermanentErasure)
{
    Desk desk;
    WriteSetting(kSettingsBase, s("Yedekleme"), s("Acılısta Otomatik Yedekleme Atif"), s("0"));
    WriteSetting(kSettingsBase, s("Gizlilik"), s("Resim Saklama Gunu"), s("30"));
    const QDateTime now = desk.clock.now();
    const auto saveWithImage = [&desk](const QString &surname, const QString &image) {
        desk.home.writeFile(image, "jpeg");
        desk.window->form().clear();
        desk.window->form().setText(s("EDIT_SOYADI"), surname);
        desk.window->form().setText(s("EDIT_ADI"), s("ALİ"));
        desk.window->form().setText(s("EDIT_ONYUZ"), desk.home.file(image));
        return desk.store->saveForm();
    };
    desk.clock.set(now.addDays(-40));
    saveWithImage(s("ESKI"), s("Archive/eski.jpg"));
    desk.clock.set(now);
    const qint64 id = saveWithImage(s("SILINECEK"), s("Archive/bugun.jpg"));
    QFile::setPermissions(desk.home.file(s("Archive")), QFile::ReadOwner | QFile::WriteOwner |
                                                            QFile::ExeOwner | QFile::ReadGroup |
                                                            QFile::ExeGroup | QFile::ReadOther |
                                                            QFile::ExeOther);

    desk.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(desk.window.get()));
    auto *status = desk.find<QLabel>("LStatu");
    EXPECT_TRUE(QTest::qWaitFor([status] { return status->text().contains(s("0755")); }))
        << status->text().toStdString();
    EXPECT_TRUE(status->text().startsWith(
        s("Saklama süresi dolan veriler silindi: 1 resim, 0 silinmiş kayıt, 0 eski kayıt")));
    EXPECT_FALSE(QFileInfo::exists(desk.home.file(s("Archive/eski.jpg"))));
    EXPECT_TRUE(RetentionPurge::runAtStart(desk.database, desk.clock).isEmpty()) << "once a day";

    RecordGrid *grid = desk.find<RecordGrid>("DBG");
    ASSERT_EQ(grid->model()->rowCount(), 1);
    auto *forget = grid->findChild<QAction *>(s("KaliciOlarakSil"));
    ASSERT_NE(forget, nullptr);
    EXPECT_EQ(forget->text(), s("Kalıcı Olarak Sil"));
    desk.prompts.answer(false);
    forget->trigger();
    EXPECT_EQ(grid->model()->rowCount(), 1) << "No keeps the record";
    desk.prompts.answer(true);
    forget->trigger();
    EXPECT_EQ(desk.prompts.questions.last(),
              s("ALİ SILINECEK Ait %1ID Nolu Kimlik Kaydı, resimleriyle birlikte kalıcı olarak "
                "silinecek; bu geri alınamaz. Onaylıyor musunuz ?")
                  .arg(id));
    EXPECT_EQ(grid->model()->rowCount(), 0);
    EXPECT_FALSE(desk.store->record(id).has_value());
    EXPECT_FALSE(QFileInfo::exists(desk.home.file(s("Archive/bugun.jpg"))));
    EXPECT_TRUE(desk.window->form().text(s("EDIT_KIMLIKID")).isEmpty())
        << "the form that showed the guest is cleared";
    EXPECT_TRUE(status->text().startsWith(
        s("Kayıt %1 (ALİ SILINECEK) kalıcı olarak silindi: 1 resim.").arg(id)));
    EXPECT_TRUE(desk.prompts.errors.isEmpty());
}
