// Templates in the main window with the real engine: define mode by the
// check box and the choice dialog, a rectangle drawn and dragged onto a box
// with the mouse, the selection rules between the two views, the image
// tools, and an unknown card read through its template by "Tekrar Oku".

#include "templates/CoordinateText.h"
#include "ocr/EngineLoader.h"
#include "recognize/FieldTables.h"
#include "app/ui/ImageView.h"
#include "ManualClock.h"
#include "ocr/ui/OcrWiring.h"
#include "store/FormSaver.h"
#include "recognize/ui/RecognizeUi.h"
#include "ScriptedPrompts.h"
#include "core/SettingsStore.h"
#include "sendform/SimulatedWindowSystem.h"
#include "templates/ui/TFKimlikSec.h"
#include "app/ui/TFKimlikTara2.h"
#include "TempHome.h"
#include "templates/TemplateSession.h"
#include "templates/TemplateStore.h"
#include "templates/ui/TemplatesUi.h"
#include "UnknownCard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QQueue>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Counts the saves a read asks for.
struct CountingSaver : public FormSaver {
    int count = 0;
    qint64 saveForm() override { return ++count; }
};

class TemplatesWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SettingsStore::setPrompts(&prompts);
        window = std::make_unique<TFKimlikTara2>(prompts, clock, QStringList());
        OcrWiring::install(*window, loader, prompts);
        window->session().keepRecordsIn(saves);
        RecognizeUi::install(*window, loader, tables);
        session = &TemplatesUi::install(*window, windows);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(loader.isLoaded());
    }

    // Answers the next choice dialog with `name` ("Devam"), or "Vazgeç" when
    // empty; answers are given in turn. The window handles events while
    // the engine reads, so each dialog is waited for rather than expected
    // at the next event.
    void answerChoice(const QString &name)
    {
        answers.enqueue(name);
        if (poll)
            return;
        poll = new QTimer(window.get());
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, poll, [this] {
            auto *dialog = qobject_cast<TFKimlikSec *>(QApplication::activeModalWidget());
            if (!dialog || answers.isEmpty())
                return;
            const QString next = answers.dequeue();
            if (next.isEmpty()) {
                dialog->findChild<QAbstractButton *>(QStringLiteral("SBVazgec"))->click();
                return;
            }
            dialog->combo()->setCurrentText(next);
            dialog->findChild<QAbstractButton *>(QStringLiteral("SBOk"))->click();
        });
        poll->start();
    }

    QPoint widgetPointOf(ImageView *view, const QPoint &imagePixel)
    {
        const QRect shown = view->imageRect();
        const double scale = double(shown.width()) / view->image().width();
        return shown.topLeft() +
               QPoint(int((imagePixel.x() + 0.5) * scale), int((imagePixel.y() + 0.5) * scale));
    }

    QAbstractButton *button(const char *name)
    {
        return window->findChild<QAbstractButton *>(QString::fromLatin1(name));
    }

    TempHome home;
    ScriptedPrompts prompts;
    ManualClock clock{QDateTime(QDate(2026, 3, 14), QTime(9, 0))};
    EngineLoader loader;
    const FieldTables tables;
    SimulatedWindowSystem windows;
    std::unique_ptr<TFKimlikTara2> window;
    TemplateSession *session = nullptr;
    CountingSaver saves;
    QQueue<QString> answers;
    QTimer *poll = nullptr;
};

} // namespace

TEST_F(TemplatesWindow, DefineByDrawingAndDraggingOntoABox)
{
    const auto fields = UnknownCard::sample(0);
    window->images().setImage(ImageSet::Slot::Front, UnknownCard::render(fields));

    answerChoice(QStringLiteral("Üyelik"));
    window->findChild<QCheckBox *>(QStringLiteral("CBTanit"))->click();
    EXPECT_EQ(session->SeciliTanim(), QStringLiteral("Üyelik-Ön Yüz"));
    EXPECT_TRUE(session->defineMode());

    // Draw the surname's rectangle, then drag it onto the surname box.
    ImageView *front = &window->view(ImageSet::Slot::Front);
    const QPoint from = widgetPointOf(front, fields[0].rect.topLeft() + QPoint(4, 4));
    const QPoint to = widgetPointOf(front, fields[0].rect.bottomRight() - QPoint(4, 4));
    QTest::mousePress(front, Qt::LeftButton, {}, from);
    QTest::mouseMove(front, to);
    QTest::mouseRelease(front, Qt::LeftButton, {}, to);
    ASSERT_TRUE(front->hasSelection());
    EXPECT_FALSE(session->SonSecimKoordinat().isEmpty());

    auto *box = window->findChild<QLineEdit *>(QStringLiteral("EDIT_SOYADI"));
    const QPoint target = front->mapFromGlobal(box->mapToGlobal(box->rect().center()));
    const QPoint inside = widgetPointOf(front, fields[0].rect.center());
    QTest::mousePress(front, Qt::LeftButton, {}, inside);
    QTest::mouseMove(front, target);
    QTest::mouseRelease(front, Qt::LeftButton, {}, target);

    EXPECT_EQ(box->text(), QStringLiteral("KARAKAYA"));
    EXPECT_FALSE(front->hasSelection());
    const TemplateStore store(window->values().templateFile);
    const auto entries = store.entries(QStringLiteral("Üyelik-Ön Yüz"));
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].first, QStringLiteral("EDIT_SOYADI"));
    const QRect recorded = CoordinateText::parse(entries[0].second);
    EXPECT_TRUE(fields[0].rect.adjusted(-8, -8, 8, 8).contains(recorded));
    EXPECT_TRUE(recorded.contains(fields[0].rect.adjusted(12, 12, -12, -12)));
    EXPECT_TRUE(prompts.errors.isEmpty()) << qPrintable(prompts.errors.join(u'\n'));
}

TEST_F(TemplatesWindow, AccurateReadingClickOpensTheChoiceOnlyInDefineMode)
{
    auto *define = window->findChild<QCheckBox *>(QStringLiteral("CBTanit"));
    auto *accurate = window->findChild<QCheckBox *>(QStringLiteral("cbHassas"));
    accurate->click(); // define mode off: no dialog (an unexpected one would block here)
    answerChoice(QStringLiteral("Ehliyet"));
    define->click();
    answerChoice(QStringLiteral("Pasaport"));
    accurate->click();
    EXPECT_EQ(session->SeciliTanim(), QStringLiteral("Pasaport-Ön Yüz"));
    define->click(); // unchecking keeps the template
    EXPECT_FALSE(session->defineMode());
    EXPECT_EQ(session->SeciliTanim(), QStringLiteral("Pasaport-Ön Yüz"));
}

// The window's selection file: one of its own in temp/.
static QImage selectionImage(const TempHome &home)
{
    const QFileInfoList files =
        QDir(home.file(QStringLiteral("temp")))
            .entryInfoList({QStringLiteral("selection-*.tiff")}, QDir::Files);
    EXPECT_EQ(files.size(), 1);
    return files.isEmpty() ? QImage() : QImage(files.first().filePath());
}

TEST_F(TemplatesWindow, OneSelectionAtATimeAndTheRightButtonClears)
{
    const QImage card = UnknownCard::render(UnknownCard::sample(0));
    window->images().setImage(ImageSet::Slot::Front, card);
    window->images().setImage(ImageSet::Slot::Back, card);
    ImageView *front = &window->view(ImageSet::Slot::Front);
    ImageView *back = &window->view(ImageSet::Slot::Back);

    back->select(QRect(QPoint(10, 10), QPoint(99, 49)));
    EXPECT_EQ(session->SonSecimKoordinat(), QStringLiteral("10,10,99,49"));
    front->select(QRect(QPoint(20, 30), QPoint(219, 89)));
    EXPECT_FALSE(back->hasSelection());
    EXPECT_EQ(session->SonSecimKoordinat(), QStringLiteral("20,30,219,89"));
    EXPECT_EQ(selectionImage(home).size(), QSize(200, 60));
    back->select(QRect(QPoint(10, 10), QPoint(99, 49)));
    EXPECT_FALSE(front->hasSelection());
    // A drag from the back records the back rectangle, never the older front one.
    EXPECT_EQ(session->SonSecimKoordinat(), QStringLiteral("10,10,99,49"));
    EXPECT_EQ(selectionImage(home).size(), QSize(90, 40));

    QTest::mouseClick(back, Qt::RightButton, {}, back->rect().center());
    EXPECT_FALSE(back->hasSelection());
}

TEST_F(TemplatesWindow, ImageToolsCutTurnAndFit)
{
    const QString archive = home.file(QStringLiteral("kimlik1.jpg"));
    const QImage card = UnknownCard::render(UnknownCard::sample(0));
    window->images().setImage(ImageSet::Slot::Front, card);
    window->form().setText(QStringLiteral("EDIT_ONYUZ"), archive);
    for (const char *name : {"SBKes", "SBArkaKes", "SBZoom", "SBRotateOn", "SBRotate"})
        EXPECT_TRUE(button(name)->isEnabled()) << name;

    button("SBKes")->click(); // no selection: nothing
    EXPECT_EQ(window->images().image(ImageSet::Slot::Front).size(), card.size());
    window->view(ImageSet::Slot::Front).select(QRect(QPoint(0, 0), QPoint(599, 399)));
    button("SBKes")->click();
    EXPECT_EQ(window->view(ImageSet::Slot::Front).image().size(), QSize(600, 400));
    EXPECT_FALSE(window->view(ImageSet::Slot::Front).hasSelection());
    EXPECT_EQ(QImage(archive).size(), QSize(600, 400));

    button("SBRotateOn")->click();
    EXPECT_EQ(window->view(ImageSet::Slot::Front).image().size(), QSize(400, 600));
    EXPECT_EQ(QImage(archive).size(), QSize(600, 400));
    button("SBZoom")->click();
}

TEST_F(TemplatesWindow, RereadOfAnUnknownCardReadsItThroughTheChosenTemplate)
{
    const auto defined = UnknownCard::sample(0);
    const TemplateStore store(window->values().templateFile);
    for (const UnknownCard::Field &f : defined)
        store.record(QStringLiteral("Üyelik-Ön Yüz"), f.box, CoordinateText::format(f.rect));
    const auto next = UnknownCard::sample(1);
    window->images().setImage(ImageSet::Slot::Front, UnknownCard::render(next));

    answerChoice(QStringLiteral("Üyelik-Ön Yüz"));
    button("SBSadeceOCR")->click();

    for (const UnknownCard::Field &f : next)
        EXPECT_EQ(window->form().text(f.box), f.value) << qPrintable(f.box);
    EXPECT_EQ(window->form().text(QStringLiteral("EDIT_BELGETIPI")), QStringLiteral("KIMLIK"));
    EXPECT_EQ(saves.count, 1);
    EXPECT_TRUE(prompts.errors.isEmpty()) << qPrintable(prompts.errors.join(u'\n'));
}
