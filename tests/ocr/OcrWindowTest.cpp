// The engine in the main window: started at creation, unloaded only after a
// confirmed closing; the Debug page shows a recognition.

#include "ocr/EngineLoader.h"
#include "ManualClock.h"
#include "ocr/ui/OcrWiring.h"
#include "ScriptedPrompts.h"
#include "core/SettingsStore.h"
#include "app/ui/TFKimlikTara2.h"
#include "TempHome.h"
#include "ocr/WordExtraction.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

struct Window {
    TempHome home;
    ScriptedPrompts prompts;
    ManualClock clock{QDateTime(QDate(2012, 1, 9), QTime(9, 0))};
    EngineLoader loader;
    std::unique_ptr<TFKimlikTara2> window;

    void create()
    {
        SettingsStore::setPrompts(&prompts);
        window = std::make_unique<TFKimlikTara2>(prompts, clock, QStringList());
        OcrWiring::install(*window, loader, prompts);
    }
};

} // namespace

TEST(OcrWindow, StartsWithTheEngineAndUnloadsItOnlyOnYes)
{
    Window w;
    w.create();
    EXPECT_TRUE(w.loader.isLoaded());
    EXPECT_TRUE(w.prompts.messages.isEmpty())
        << w.prompts.messages.join(QLatin1Char('\n')).toStdString();

    w.prompts.answer(false);
    EXPECT_FALSE(w.window->close());
    EXPECT_TRUE(w.loader.isLoaded());

    w.prompts.answer(true);
    EXPECT_TRUE(w.window->close());
    EXPECT_FALSE(w.loader.isLoaded());
    EXPECT_EQ(w.prompts.questions.size(), 2);
}

// A configured plugin that is gone (the program moved or reinstalled): the
// engine installed with the program starts and the status line says so,
// once the window is up; no dialog stops the clerk.
TEST(OcrWindow, GonePluginFallsBackToTheInstalledOneWithAWarning)
{
    Window w;
    WriteSetting(kSettingsBase, QStringLiteral("Sistem"), QStringLiteral("FREngine.DLL Path"),
                 QStringLiteral("/nowhere/vesikon-ocr-tesseract.so"));
    w.create();
    EXPECT_TRUE(w.loader.isLoaded());
    EXPECT_TRUE(w.prompts.messages.isEmpty())
        << w.prompts.messages.join(QLatin1Char('\n')).toStdString();
    w.window->show();
    auto *status = w.window->findChild<QLabel *>(QStringLiteral("LStatu"));
    ASSERT_NE(status, nullptr);
    const QString gone = QStringLiteral("/nowhere/vesikon-ocr-tesseract.so");
    QElapsedTimer waited;
    waited.start();
    while (!status->text().contains(gone) && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(status->text().contains(gone)) << status->text().toStdString();
    EXPECT_TRUE(status->text().contains(EngineLoader::defaultLibraryPath()))
        << status->text().toStdString();
    w.prompts.answer(true);
    EXPECT_TRUE(w.window->close());
}

TEST(OcrWindow, DebugPageShowsTheOutcomeAndHassasChoosesTheProfile)
{
    Window w;
    w.create();
    OcrOutcome outcome;
    outcome.plainText = QStringLiteral("KİMLİK");
    outcome.listing = QStringLiteral("1. KİMLİK\n[1 2 3 4]\n\n###############");
    OcrWiring::showOutcome(*w.window, outcome);
    auto *memo = w.window->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    auto *plain = w.window->findChild<QPlainTextEdit *>(QStringLiteral("MPtext"));
    EXPECT_EQ(memo->toPlainText(), *outcome.listing);
    EXPECT_EQ(plain->toPlainText(), QStringLiteral("KİMLİK"));

    // Nothing recognised: the plain text changes, the listing stays.
    OcrWiring::showOutcome(*w.window, OcrOutcome{});
    EXPECT_EQ(memo->toPlainText(), *outcome.listing);
    EXPECT_EQ(plain->toPlainText(), QString());

    const AppValues &v = w.window->values();
    EXPECT_EQ(ProfileFor(w.window->accurateReading(), v.accurateProfile, v.fastProfile),
              QStringLiteral("DocumentArchiving_Speed"));
    w.window->findChild<QCheckBox *>(QStringLiteral("cbHassas"))->setChecked(true);
    EXPECT_EQ(ProfileFor(w.window->accurateReading(), v.accurateProfile, v.fastProfile),
              QStringLiteral("DocumentArchiving_Accuracy"));
    w.prompts.answer(true);
    w.window->close();
}
