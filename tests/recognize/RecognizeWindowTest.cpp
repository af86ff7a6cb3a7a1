// "Tekrar Oku" in the main window with the real engine: the form fills, the
// views show the read sides, the status line ends with the reading's summary
// and the record is saved.

#include "ocr/EngineLoader.h"
#include "recognize/FieldTables.h"
#include "store/FormSaver.h"
#include "ManualClock.h"
#include "ocr/ui/OcrWiring.h"
#include "recognize/ui/RecognizeUi.h"
#include "RenderedDocuments.h"
#include "ScriptedPrompts.h"
#include "core/SettingsStore.h"
#include "app/ui/TFKimlikTara2.h"
#include "TempHome.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QAbstractButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Counts the saves a read asks for.
struct CountingSaver : public FormSaver {
    int count = 0;
    qint64 saveForm() override { return ++count; }
};

} // namespace

// A main window on a home of its own, the engine wired to it.
class RecognizeWindow : public ::testing::Test
{
protected:
    TempHome home;
    ScriptedPrompts prompts;
    ManualClock clock{QDateTime(QDate(2026, 3, 14), QTime(9, 0))};
    EngineLoader loader;
    const FieldTables tables;
    std::unique_ptr<TFKimlikTara2> owned;

    void SetUp() override
    {
        SettingsStore::setPrompts(&prompts);
        owned = std::make_unique<TFKimlikTara2>(prompts, clock, QStringList());
        OcrWiring::install(*owned, loader, prompts);
    }
};

TEST_F(RecognizeWindow, RereadFillsTheFormShowsTheSidesAndSaves)
{
    TFKimlikTara2 &window = *owned;
    CountingSaver saves;
    window.session().keepRecordsIn(saves);
    RecognizeUi::install(window, loader, tables);
    ASSERT_TRUE(loader.isLoaded());

    auto *button = window.findChild<QAbstractButton *>(QStringLiteral("SBSadeceOCR"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());

    RenderedDocuments::TurkishFront front{
        QStringLiteral("10000000146"), QStringLiteral("ÖZTÜRK"), QStringLiteral("EMRE"),
        QStringLiteral("HÜSEYİN"),     QStringLiteral("FATMA"),  QStringLiteral("BURSA"),
        QStringLiteral("21.06.1979"),  QStringLiteral("B04"),    QStringLiteral("54321")};
    window.images().setImage(ImageSet::Slot::Front, RenderedDocuments::turkishFront(front));
    window.form().setText(QStringLiteral("EDIT_BELGETIPI"), QStringLiteral("Sadece Kaydet !"));
    button->click();

    IdentityForm &form = window.form();
    EXPECT_EQ(form.text(QStringLiteral("EDIT_BELGETIPI")), QStringLiteral("NÜFUS CUZDANI"));
    EXPECT_EQ(form.text(QStringLiteral("EDIT_TCNO")), front.tcno);
    EXPECT_EQ(form.text(QStringLiteral("EDIT_SOYADI")), front.surname);
    EXPECT_EQ(form.text(QStringLiteral("EDIT_CITARIHI")), QStringLiteral("14.03.2026"));
    EXPECT_FALSE(form.text(QStringLiteral("EDIT_ONYUZ")).isEmpty());
    EXPECT_FALSE(window.images().isEmpty(ImageSet::Slot::Front));
    EXPECT_TRUE(window.images().image(ImageSet::Slot::Front).isGrayscale());
    EXPECT_EQ(window.findChild<QTabWidget *>(QStringLiteral("PC_Tarananlar"))
                  ->currentWidget()
                  ->objectName(),
              QStringLiteral("TAB_ONYUZ"));
    EXPECT_EQ(saves.count, 1);
    const auto labels = window.findChildren<QLabel *>();
    bool summary = false;
    for (const QLabel *label : labels)
        summary = summary || label->text().startsWith(QStringLiteral("Okuma tamamlandı.  Süre : "));
    EXPECT_TRUE(summary);
    EXPECT_TRUE(prompts.errors.isEmpty()) << qPrintable(prompts.errors.join(QLatin1Char('\n')));
}

// A zone whose birth-date digit fails: the box is painted and says why, and
// the status line asks the clerk to look.
TEST_F(RecognizeWindow, AFailedCheckDigitIsMarkedAndTheReadIsDoubtful)
{
    TFKimlikTara2 &window = *owned;
    RecognizeUi::install(window, loader, tables);
    ASSERT_TRUE(loader.isLoaded());

    // The birth date's digit is 1; the zone says 7.
    window.images().setImage(ImageSet::Slot::Front,
                             RenderedDocuments::zonePage(
                                 QStringLiteral("SPECIMEN"),
                                 {QStringLiteral("P<LVABERZINA<<ANNA<<<<<<<<<<<<<<<<<<<<<<<<<<"),
                                  QStringLiteral("LV12345678LVA9001017F300101912345678901<<<00")},
                                 false));
    window.findChild<QAbstractButton *>(QStringLiteral("SBSadeceOCR"))->click();

    const auto *birth = window.findChild<QLineEdit *>(QStringLiteral("EDIT_DOGUMTARIHI"));
    const auto *number = window.findChild<QLineEdit *>(QStringLiteral("EDIT_PASS_NO"));
    ASSERT_NE(birth, nullptr);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(birth->text(), QStringLiteral("01.01.1990"));
    EXPECT_EQ(birth->palette().color(QPalette::Base), QColor(255, 170, 170));
    EXPECT_EQ(birth->toolTip(), QStringLiteral("Kontrol hanesi tutmuyor"));
    EXPECT_NE(number->palette().color(QPalette::Base), QColor(255, 170, 170));
    EXPECT_TRUE(number->toolTip().isEmpty());
    bool doubtful = false;
    for (const QLabel *label : window.findChildren<QLabel *>())
        doubtful = doubtful || label->text().startsWith(QStringLiteral(
                                   "Okuma şüpheli – işaretli alanları kontrol edin"));
    EXPECT_TRUE(doubtful);
}
