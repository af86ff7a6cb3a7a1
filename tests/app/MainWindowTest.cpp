#include "core/EException.h"
#include "recognize/FieldChecker.h"
#include "app/ui/ImageView.h"
#include "app/ui/PanelDivider.h"
#include "app/ui/ReadBusyBar.h"
#include "ManualClock.h"
#include "ScriptedPrompts.h"
#include "core/SettingsStore.h"
#include "app/ui/TFKimlikTara2.h"
#include "TempHome.h"
#include "app/ui/VesikonApplication.h"
#include "app/ui/WidgetPrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <atomic>

#include <sys/stat.h>

namespace {

struct Fixture {
    TempHome home;
    ScriptedPrompts prompts;
    ManualClock clock{QDateTime(QDate(2012, 1, 9), QTime(9, 0))};

    std::unique_ptr<TFKimlikTara2> makeWindow()
    {
        SettingsStore::setPrompts(&prompts);
        return std::make_unique<TFKimlikTara2>(prompts, clock, QStringList());
    }
    QString setting(const char *section, const char *key)
    {
        return ReadSetting(kSettingsBase, QString::fromUtf8(section), QString::fromUtf8(key),
                           QStringLiteral("<missing>"));
    }
};

// The window's pages, by their control name.
QTabWidget *pagesOf(TFKimlikTara2 &w)
{
    return w.findChild<QTabWidget *>(QStringLiteral("PC_Tarananlar"));
}

bool tabVisible(TFKimlikTara2 &w, const char *objectName)
{
    QTabWidget *pages = pagesOf(w);
    return pages->isTabVisible(
        pages->indexOf(w.findChild<QWidget *>(QString::fromLatin1(objectName))));
}

} // namespace

TEST(MainWindow, CreationOnAFreshHomeWritesDefaultsAndFolders)
{
    Fixture f;
    auto w = f.makeWindow();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Vesikon V1.5"));
    for (const char *folder : {"temp", "Config", "Archive"})
        EXPECT_TRUE(QDir(f.home.file(QString::fromLatin1(folder))).exists()) << folder;
    const QString ini = f.home.settingsText();
    for (const char *line :
         {"[Scanner]\nDefault Resolution=300", "Tarih Ayiraci=.", "Default Scanner=\n",
          "Orjinal Resmi Goster=0", "Debug Aktif=0", "Orjinal Resim Aktif=0",
          "Hassas Profile=DocumentArchiving_Accuracy", "Hizli Profile=DocumentArchiving_Speed",
          "Kimlik Tipi Secimi İçin Min Skor %=65", "Pasaportta Uyrugu Dogum Yerine de Yaz=1",
          "Otomatik Forma Gonder=0", "Archive\\YYYY\\MM\\DD\\ klasorunu kullan=0",
          "Width=", "Height="})
        EXPECT_TRUE(ini.contains(QString::fromUtf8(line))) << line;
    EXPECT_FALSE(tabVisible(*w, "TabKontrol"));
    EXPECT_FALSE(tabVisible(*w, "TabOrj"));
    EXPECT_TRUE(tabVisible(*w, "TAB_ONYUZ"));
    EXPECT_EQ(w->form().text(QStringLiteral("EDIT_NULL")), QStringLiteral("Silmeyin!"));
    EXPECT_EQ(w->values().minimumTypeScore, 0.65);
    // Every box of the form has its widget, named as the component.
    for (const auto &box : w->form().boxes())
        EXPECT_NE(w->findChild<QLineEdit *>(box.name), nullptr) << box.name.toStdString();
    EXPECT_TRUE(f.prompts.messages.isEmpty());
}

TEST(MainWindow, SettingsShapeTheWindow)
{
    Fixture f;
    f.home.writeFile(QStringLiteral("Vesikon.Ini"),
                     "[Gorunum]\nWidth=1024\nHeight=768\nDebug Aktif=1\nOrjinal Resim Aktif=1\n"
                     "[Common]\nArchive\\YYYY\\MM\\DD\\ klasorunu kullan=1\n"
                     "[OCR]\nKimlik Tipi Secimi İçin Min Skor %=80\n");
    auto w = f.makeWindow();
    EXPECT_EQ(w->size(), QSize(1024, 768));
    EXPECT_TRUE(tabVisible(*w, "TabKontrol"));
    EXPECT_TRUE(tabVisible(*w, "TabOrj"));
    EXPECT_EQ(w->values().archiveFolder, f.home.file(QStringLiteral("Archive/2012/1/9/")));
    EXPECT_TRUE(QDir(w->values().archiveFolder).exists());
    EXPECT_DOUBLE_EQ(w->values().minimumTypeScore, 0.8);
}

TEST(MainWindow, SizeThatIsNoIntegerKeepsTheCurrentSize)
{
    Fixture f;
    f.home.writeFile(QStringLiteral("Vesikon.Ini"), "[Gorunum]\nWidth=abc\nHeight=700\n");
    auto w = f.makeWindow();
    EXPECT_EQ(w->height(), 700);
    // The current width: the program's own, fitted to the screen.
    const int available = w->screen()->availableGeometry().width();
    EXPECT_EQ(w->width(), qMin(1180, available - 8));
}

TEST(MainWindow, FirstStartFitsTheScreenAndTheDividerIsKept)
{
    Fixture f;
    auto w = f.makeWindow();
    const QSize available = w->screen()->availableGeometry().size();
    EXPECT_LE(w->width(), available.width());
    EXPECT_LE(w->height(), available.height());
    // The fitted size is what the settings file now holds.
    EXPECT_EQ(f.setting("Gorunum", "Height"), QString::number(w->frameGeometry().height()));
    w->show();
    QTest::qWait(20);
    PanelDivider *divider = w->divider();
    const QList<int> sizes = divider->sizes();
    ASSERT_EQ(sizes.size(), 2);
    // The clerk drags the divider; the next start puts it back there.
    const int moved = sizes[0] - 40;
    divider->setSizes({moved, sizes[1] + 40});
    Q_EMIT divider->splitterMoved(moved, 1);
    EXPECT_EQ(f.setting("Gorunum", "Tarama Paneli Yuksekligi"), QString::number(moved));
    w.reset();
    auto again = f.makeWindow();
    again->show();
    QTest::qWait(20);
    EXPECT_EQ(again->divider()->sizes().value(0), moved);
}

TEST(MainWindow, CloseQuestionDefaultsToNoAndNamesUnsavedChanges)
{
    Fixture f;
    auto w = f.makeWindow();
    w->show();
    w->form().setText(QStringLiteral("EDIT_SOYADI"), QStringLiteral("KAYA"));
    f.prompts.answer(false);
    EXPECT_FALSE(w->close());
    w->setFormSaved();
    f.prompts.answer(false);
    EXPECT_FALSE(w->close());
    EXPECT_EQ(
        f.prompts.questions,
        QStringList({QStringLiteral("Formdaki değişiklikler kaydedilmedi ! Program kapatılacak ; "
                                    "Emin misiniz ?"),
                     QStringLiteral("Program kapatılacak ; Emin misiniz ?")}));

    // The window's own question box: "Hayır" is its default button.
    WidgetPrompts prompts;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        defaultButton = box->standardButton(box->defaultButton());
        box->button(QMessageBox::Cancel)->click();
    });
    EXPECT_FALSE(prompts.askYesNoDefaultNo(QStringLiteral("Program kapatılacak ; Emin misiniz ?")));
    EXPECT_EQ(defaultButton, QMessageBox::No);
}

TEST(MainWindow, ClosingAsksAndOnlyYesCloses)
{
    Fixture f;
    auto w = f.makeWindow();
    int closingSteps = 0;
    w->addClosingStep([&] { ++closingSteps; });
    w->show();
    f.prompts.answer(false);
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(closingSteps, 0) << "engine stays loaded on No";
    f.prompts.answer(true);
    EXPECT_TRUE(w->close());
    EXPECT_EQ(closingSteps, 1);
    EXPECT_EQ(f.prompts.questions,
              QStringList(2, QStringLiteral("Program kapatılacak ; Emin misiniz ?")));
}

TEST(MainWindow, ClearingEmptiesEveryBoxAndTemizleShowsScannerStatus)
{
    Fixture f;
    f.home.writeFile(QStringLiteral("Vesikon.Ini"),
                     "[Common]\nDefault Scanner=test:0\n[Scanner]\nDefault Resolution=600\n");
    auto w = f.makeWindow();
    w->show();
    for (const auto &box : w->form().boxes())
        w->form().setText(box.name, QStringLiteral("x"));
    w->view(ImageSet::Slot::Front).setImage(QImage(10, 10, QImage::Format_RGB32));
    pagesOf(*w)->setCurrentIndex(1);

    // Typing not yet saved: asked first, "Hayır" the default.
    f.prompts.pressEnter();
    w->Temizle();
    EXPECT_EQ(w->form().text(QStringLiteral("EDIT_SOYADI")), QStringLiteral("x"));
    f.prompts.answer(true);
    w->Temizle();
    EXPECT_EQ(f.prompts.defaultNo,
              QStringList(2, QStringLiteral(
                                 "Formdaki değişiklikler kaydedilmedi ! Form temizlensin mi ?")));
    for (const auto &box : w->form().boxes()) {
        EXPECT_TRUE(box.text.isEmpty()) << box.name.toStdString();
        EXPECT_TRUE(w->findChild<QLineEdit *>(box.name)->text().isEmpty());
    }
    EXPECT_TRUE(w->view(ImageSet::Slot::Front).isBlank());
    EXPECT_EQ(pagesOf(*w)->currentWidget()->objectName(), QStringLiteral("TAB_ONYUZ"));
    EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("LStatu"))->text(),
              QStringLiteral("Seçili Tarayıcı : test:0 Çözünürlük : 600"));

    w->BilgileriTemizle1Click();
    EXPECT_TRUE(w->findChild<QLabel *>(QStringLiteral("LStatu"))->text().isEmpty());
}

// The page the clerk looks at decides where a scan goes and which box gets
// the focus after a read; the window answers it alone, whatever the tab.
TEST(MainWindow, ThePageShownDecidesTheSideAndTheFirstBoxToCheck)
{
    Fixture f;
    f.home.writeFile(QStringLiteral("Vesikon.Ini"), "[Gorunum]\nDebug Aktif=1\n");
    auto w = f.makeWindow();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    struct Case {
        const char *tab;
        bool front;
        bool back;
        const char *firstBox;
    };
    // Whatever page a read ended on, the clerk goes on from the first marked
    // box, on its page; with none, from the front page's "Soyadı".
    for (const Case &c : {Case{"TAB_ARKAYUZ", false, true, "EDIT_SOYADI"},
                          Case{"TAB_ONYUZ", true, false, "EDIT_SOYADI"},
                          Case{"TabKontrol", false, false, "EDIT_SOYADI"}}) {
        pagesOf(*w)->setCurrentWidget(w->findChild<QWidget *>(QString::fromLatin1(c.tab)));
        EXPECT_EQ(w->isFrontPageActive(), c.front) << c.tab;
        EXPECT_EQ(w->isBackPageActive(), c.back) << c.tab;
        w->focusFirstBox();
        ASSERT_NE(QApplication::focusWidget(), nullptr) << c.tab;
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.firstBox))
            << c.tab;
        EXPECT_TRUE(w->isFrontPageActive()) << c.tab;
    }
    w->form().setText(QStringLiteral("EDIT_NKO_CILTNO"), QStringLiteral("12"));
    w->form().setDoubtful(QStringLiteral("EDIT_NKO_CILTNO"), true, QStringLiteral("neden"));
    w->focusFirstBox();
    EXPECT_TRUE(w->isBackPageActive());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("EDIT_NKO_CILTNO"));
    EXPECT_EQ(QApplication::focusWidget()->toolTip(), QStringLiteral("neden"));
    w->form().setText(QStringLiteral("EDIT_NKO_CILTNO"), QString());
    w->showPage(false);
    EXPECT_EQ(pagesOf(*w)->currentWidget()->objectName(), QStringLiteral("TAB_ARKAYUZ"));
    w->showPage(true);
    EXPECT_EQ(pagesOf(*w)->currentWidget()->objectName(), QStringLiteral("TAB_ONYUZ"));
}

TEST(MainWindow, EditBoxesMirrorTheFormBothWays)
{
    Fixture f;
    auto w = f.makeWindow();
    auto *surname = w->findChild<QLineEdit *>(QStringLiteral("EDIT_SOYADI"));
    w->form().setText(QStringLiteral("EDIT_SOYADI"), QStringLiteral("ÖZTÜRK"));
    EXPECT_EQ(surname->text(), QStringLiteral("ÖZTÜRK"));
    surname->setFocus();
    surname->selectAll();
    // A typed Turkish letter reaches the model as typed.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("Ş"));
    QCoreApplication::sendEvent(surname, &press);
    QTest::keyClicks(surname, QStringLiteral("ahin"));
    EXPECT_EQ(w->form().text(QStringLiteral("EDIT_SOYADI")), QStringLiteral("Şahin"));
    auto *room = w->findChild<QLineEdit *>(QStringLiteral("Edit_ODANO"));
    ASSERT_NE(room, nullptr);
    w->form().setText(QStringLiteral("EDIT_ODANO"), QStringLiteral("204"));
    EXPECT_EQ(room->text(), QStringLiteral("204"));
}

TEST(MainWindow, PanelToggleHidesAndShowsTheScanPanel)
{
    Fixture f;
    auto w = f.makeWindow();
    w->show();
    auto *toggle = w->findChild<QToolButton *>(QStringLiteral("SBAcKapa"));
    auto *panel = w->findChild<QWidget *>(QStringLiteral("PAna"));
    EXPECT_EQ(toggle->text(), QStringLiteral("^ "));
    toggle->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(toggle->text(), QStringLiteral("v"));
    toggle->click();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(toggle->text(), QStringLiteral("^"));
}

TEST(MainWindow, AnErrorEscapingAHandlerIsShownAndTheProgramCarriesOn)
{
    Fixture f;
    auto *app = qobject_cast<VesikonApplication *>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    app->setPrompts(&f.prompts);
    auto w = f.makeWindow();
    auto *button = w->findChild<QToolButton *>(QStringLiteral("BUTTON_TEMIZLE"));
    QObject::connect(button, &QToolButton::clicked,
                     [] { RaiseError(QStringLiteral("Bağlı Tarayıcı Bulunamadı!")); });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(f.prompts.errors, QStringList(QStringLiteral("Bağlı Tarayıcı Bulunamadı!")));
    app->setPrompts(nullptr);
}

TEST(MainWindow, AskYesNoIsTrueOnlyForYes)
{
    struct Case {
        QMessageBox::StandardButton press;
        bool expected;
    };
    for (const Case c : {Case{QMessageBox::Yes, true}, Case{QMessageBox::No, false},
                         Case{QMessageBox::Cancel, false}}) {
        WidgetPrompts prompts;
        QString caption;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            caption = box->windowTitle();
            box->button(c.press)->click();
        });
        EXPECT_EQ(prompts.askYesNo(QStringLiteral("Emin misiniz ?")), c.expected);
        EXPECT_EQ(caption, QStringLiteral("Vesikon V1.5"));
    }
}

TEST(MainWindow, AWarnedBoxIsPaintedLightRedUntilTheWarningGoes)
{
    Fixture f;
    auto w = f.makeWindow();
    auto *birth = w->findChild<QLineEdit *>(QStringLiteral("EDIT_DOGUMTARIHI"));
    // A dark theme: the normal colour is the palette's, not white.
    QPalette dark = birth->palette();
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    w->setPalette(dark);
    const QColor normal = birth->palette().color(QPalette::Base);
    ASSERT_EQ(normal, QColor(30, 30, 30));
    w->form().setWarning(QStringLiteral("EDIT_DOGUMTARIHI"), true);
    EXPECT_EQ(birth->palette().color(QPalette::Base), QColor(255, 170, 170));
    EXPECT_EQ(birth->palette().color(QPalette::Text), QColor(Qt::black)); // readable on light red
    w->form().setWarning(QStringLiteral("EDIT_DOGUMTARIHI"), false);
    EXPECT_EQ(birth->palette().color(QPalette::Base), normal);
    EXPECT_EQ(birth->palette().color(QPalette::Text), QColor(230, 230, 230));
}

TEST(MainWindow, AnImpossibleDateTurnsItsBoxLightRedAsItIsTyped)
{
    Fixture f;
    auto w = f.makeWindow();
    new FieldChecker(w->form(), w.get());
    auto *birth = w->findChild<QLineEdit *>(QStringLiteral("EDIT_DOGUMTARIHI"));
    birth->setFocus();
    QTest::keyClicks(birth, QStringLiteral("31.02.1986"));
    EXPECT_TRUE(w->form().warning(QStringLiteral("EDIT_DOGUMTARIHI")));
    EXPECT_EQ(birth->palette().color(QPalette::Base), QColor(255, 170, 170));
    birth->clear();
    QTest::keyClicks(birth, QStringLiteral("28.02.1986"));
    EXPECT_FALSE(w->form().warning(QStringLiteral("EDIT_DOGUMTARIHI")));
    // The hotel dates are checked too, in the program's own form.
    w->form().setText(QStringLiteral("EDIT_COUTTARIHI"), QStringLiteral("30.02.2026"));
    EXPECT_TRUE(w->form().warning(QStringLiteral("EDIT_COUTTARIHI")));
}

TEST(MainWindow, CommandKeysWorkFromInsideTheFormsBoxes)
{
    Fixture f;
    auto w = f.makeWindow();
    w->show();
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    // Keys are pressed where the clerk types: in a box of the form.
    auto *surname = w->findChild<QLineEdit *>(QStringLiteral("EDIT_SOYADI"));
    surname->setFocus();
    const struct {
        const char *button;
        QKeySequence key;
    } cases[] = {{"SBTara", QKeySequence(Qt::Key_F2)},
                 {"SBKaydet", QKeySequence(Qt::CTRL | Qt::Key_S)},
                 {"BUTTON_FORMGONDER", QKeySequence(Qt::CTRL | Qt::Key_Return)},
                 {"BUTTON_FORMGONDER", QKeySequence(Qt::CTRL | Qt::Key_Enter)},
                 {"SBSadeceOCR", QKeySequence(Qt::Key_F5)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        auto *button = w->findChild<QAbstractButton *>(QString::fromLatin1(c.button));
        ASSERT_NE(button, nullptr);
        button->setEnabled(true); // as the subsystem that owns it does
        int clicks = 0;
        const auto connection =
            QObject::connect(button, &QAbstractButton::clicked, [&] { ++clicks; });
        QTest::keySequence(surname, c.key);
        EXPECT_EQ(clicks, 1);
        QObject::disconnect(connection);
    }
    // Ctrl+N empties the form, after the question about the unsaved typing.
    w->form().setText(QStringLiteral("EDIT_SOYADI"), QStringLiteral("KAYA"));
    f.prompts.answer(true);
    QTest::keySequence(surname, QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_TRUE(w->form().text(QStringLiteral("EDIT_SOYADI")).isEmpty());
}

// A hand-off is checked when it comes: what cannot be read is refused with
// its reason on the status line. What can waits while a dialog is open (a
// question of a read, the settings) and is read once it has closed.
TEST(MainWindow, HandOffsAreCheckedAndWaitForAnOpenDialog)
{
    Fixture f;
    auto w = f.makeWindow();
    QStringList read;
    w->setScanDriver([&read](const QString &path) { read.append(path); });
    const QString image = f.home.file(QStringLiteral("misafir.png"));
    QImage(40, 30, QImage::Format_RGB32).save(image);
    const QString fifo = f.home.file(QStringLiteral("boru"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct {
        QString path;
        const char *reason; // empty: taken
    } cases[] = {{image, ""},
                 {QString(), ""},
                 {f.home.file(QStringLiteral("yok.jpg")), "bulunamadı"},
                 {f.home.path(), "klasör"},
                 {fifo, "aygıt, boru ya da soket"},
                 {QStringLiteral("/dev/zero"), "aygıt, boru ya da soket"}};
    auto *status = w->findChild<QLabel *>(QStringLiteral("LStatu"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        status->clear();
        const QString problem = w->admitHandOff(c.path);
        EXPECT_EQ(problem.isEmpty(), !*c.reason);
        EXPECT_TRUE(problem.contains(QString::fromUtf8(c.reason))) << problem.toStdString();
        EXPECT_EQ(status->text(), problem);
    }

    bool readWhileOpen = true;
    QTimer::singleShot(0, [&] {
        w->receiveHandOff(image);
        QTest::qWait(400);
        readWhileOpen = !read.isEmpty();
        QApplication::activeModalWidget()->close();
    });
    QMessageBox box(QMessageBox::Question, QStringLiteral("Kimlik Seçimi"), QStringLiteral("?"));
    box.exec();
    EXPECT_FALSE(readWhileOpen);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !read.isEmpty(); }, 3000));
    EXPECT_EQ(read, QStringList{image});
    EXPECT_TRUE(w->pendingReads().isEmpty());
}

// Ctrl+1 and Ctrl+2 bring the clerk's two pages; Ctrl+Tab never reaches the
// developer pages while they are hidden; the menu shows every key in the
// desk's words.
TEST(MainWindow, PageKeysAndHiddenDeveloperPages)
{
    Fixture f;
    auto w = f.makeWindow();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    EXPECT_EQ(w->frontPageAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_1));
    EXPECT_EQ(w->backPageAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_2));
    w->backPageAction()->trigger();
    EXPECT_TRUE(w->isBackPageActive());
    w->frontPageAction()->trigger();
    EXPECT_TRUE(w->isFrontPageActive());
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(pagesOf(*w), Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_TRUE(w->isFrontPageActive() || w->isBackPageActive())
            << qPrintable(pagesOf(*w)->currentWidget()->objectName());
    }
    EXPECT_TRUE(w->sendAction()->text().endsWith(QStringLiteral("\tCtrl+Enter")))
        << qPrintable(w->sendAction()->text());
    // The tooltip keeps its key when the sending part sets its own later.
    w->findChild<QToolButton *>(QStringLiteral("BUTTON_FORMGONDER"))
        ->setToolTip(QStringLiteral("İstenilen Programa Aktarır"));
    EXPECT_EQ(w->findChild<QToolButton *>(QStringLiteral("BUTTON_FORMGONDER"))->toolTip(),
              QStringLiteral("İstenilen Programa Aktarır (Ctrl+Enter)"));
    // Ctrl+Q shows beside "Programı Kapat" in the menu.
    EXPECT_TRUE(
        w->findChild<QMenu *>(QStringLiteral("Belge1"))->actions().contains(w->quitAction()));
    for (const char *name : {"DEBUG", "cbSadeceKaydet", "CBTanit", "cbHassas", "SBKes", "SBZoom",
                             "SBRotateOn", "SBArkaKes", "SBRotate"})
        EXPECT_TRUE(w->findChild<QAbstractButton *>(QString::fromLatin1(name))
                        ->text()
                        .contains(QLatin1Char('&')))
            << name;
}

// A read that comes while the engine still loads waits for it; the status
// line and the bar say so, and the read's own status comes back after.
TEST(MainWindow, AReadBeforeTheEngineHasLoadedSaysItWaits)
{
    Fixture f;
    auto w = f.makeWindow();
    std::atomic<bool> loaded{false};
    w->readRunner().startInBackground([&loaded] {
        while (!loaded)
            QThread::msleep(10);
    });
    auto *status = w->findChild<QLabel *>(QStringLiteral("LStatu"));
    QString statusWhileWaiting, barWhileWaiting;
    QTimer::singleShot(300, [&] {
        statusWhileWaiting = status->text();
        barWhileWaiting = w->busyBar()->text();
        loaded = true;
    });
    w->showStatus(QStringLiteral("Karekterler Okunuyor (OCR) ..."));
    w->readRunner().runAndWait([] {});
    EXPECT_TRUE(statusWhileWaiting.startsWith(QStringLiteral("OCR motoru yükleniyor")))
        << qPrintable(statusWhileWaiting);
    EXPECT_TRUE(barWhileWaiting.startsWith(QStringLiteral("OCR motoru yükleniyor")))
        << qPrintable(barWhileWaiting);
    EXPECT_EQ(status->text(), QStringLiteral("Karekterler Okunuyor (OCR) ..."));
}
