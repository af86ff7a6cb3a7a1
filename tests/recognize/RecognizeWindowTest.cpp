// "Tekrar Oku" in the main window with the real engine: the form fills, the
// views show the read sides, the status line ends with the reading's summary
// and the record is saved.

#include "EngineLoader.h"
#include "FieldTables.h"
#include "ManualClock.h"
#include "OcrWiring.h"
#include "RecognizeUi.h"
#include "RenderedDocuments.h"
#include "ScriptedPrompts.h"
#include "SettingsStore.h"
#include "TFKimlikTara2.h"
#include "TempHome.h"

#include <QLabel>
#include <QTabWidget>
#include <QAbstractButton>

#include <gtest/gtest.h>

TEST(RecognizeWindow, RereadFillsTheFormShowsTheSidesAndSaves)
{
    TempHome home;
    ScriptedPrompts prompts;
    ManualClock clock{QDateTime(QDate(2026, 3, 14), QTime(9, 0))};
    EngineLoader loader;
    const FieldTables tables;
    SettingsStore::setPrompts(&prompts);
    TFKimlikTara2 window(prompts, clock, QStringList());
    OcrWiring::install(window, loader, prompts);
    int saves = 0;
    RecognizeUi::install(window, loader, tables, [&] { ++saves; });
    ASSERT_TRUE(loader.isLoaded());

    auto *button = window.findChild<QAbstractButton *>(QStringLiteral("SBSadeceOCR"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());

    RenderedDocuments::TurkishFront front{QStringLiteral("10000000146"), QStringLiteral("ÖZTÜRK"),
                                          QStringLiteral("EMRE"),        QStringLiteral("HÜSEYİN"),
                                          QStringLiteral("FATMA"),       QStringLiteral("BURSA"),
                                          QStringLiteral("21.06.1979"),  QStringLiteral("B04"),
                                          QStringLiteral("54321")};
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
    EXPECT_EQ(window.pages()->currentWidget()->objectName(), QStringLiteral("TAB_ONYUZ"));
    EXPECT_EQ(saves, 1);
    const auto labels = window.findChildren<QLabel *>();
    bool summary = false;
    for (const QLabel *label : labels)
        summary = summary || label->text().startsWith(QStringLiteral("Okuma tamamlandı.  Süre : "));
    EXPECT_TRUE(summary);
    EXPECT_TRUE(prompts.errors.isEmpty()) << qPrintable(prompts.errors.join(QLatin1Char('\n')));
}
