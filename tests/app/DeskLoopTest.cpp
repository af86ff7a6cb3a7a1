// The clerk's main loop without the mouse: scan, check, save, next guest,
// driven by the keys the window offers, over the real OCR engine and the
// real identity database. Only the scanner is a stand-in (no hardware here).

#include "app/DeskComposition.h"
#include "core/EException.h"
#include "ocr/EngineLoader.h"
#include "recognize/FieldTables.h"
#include "hotel/HotelConnection.h"
#include "store/IdentityDatabase.h"
#include "store/IdentityStore.h"
#include "core/ImageOps.h"
#include "app/ui/ImageView.h"
#include "ManualClock.h"
#include "app/ui/ReadBusyBar.h"
#include "store/ui/RecordListPanel.h"
#include "RenderedDocuments.h"
#include "acquire/Scanner.h"
#include "ScriptedPrompts.h"
#include "core/SettingsStore.h"
#include "sendform/SimulatedWindowSystem.h"
#include "app/ui/PanelDivider.h"
#include "app/ui/TFKimlikTara2.h"
#include "TempHome.h"
#include "support/UrlOpener.h"
#include "app/ui/VesikonApplication.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QLabel>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QQueue>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <QToolButton>

#include <gtest/gtest.h>

#include <atomic>

namespace {

// The flatbed: each acquisition delivers the next card, lying as a scanner
// delivers it (the driver turns it upright).
class DeskScanner : public Scanner
{
public:
    QQueue<QImage> cards;

    QList<ScannerSource> sources() override
    {
        ScannerSource desk;
        desk.name = QStringLiteral("desk:0");
        return {desk};
    }
    QList<double> resolutions(const QString &) override { return {300}; }
    QImage acquire(const Request &, const Progress &progress) override
    {
        if (progress)
            progress(100);
        return cards.isEmpty() ? QImage() : ImageOps::rotate(cards.dequeue(), -90);
    }
    void cancel() override {}
    QString lastError() const override { return QString(); }
    Outcome lastOutcome() const override { return Outcome::Done; }
};

RenderedDocuments::TurkishFront guest(const char *tcno, const char *surname, const char *given)
{
    return {QString::fromLatin1(tcno),    QString::fromLatin1(surname), QString::fromLatin1(given),
            QStringLiteral("HASAN"),      QStringLiteral("AYSE"),       QStringLiteral("BURSA"),
            QStringLiteral("21.06.1979"), QStringLiteral("B04"),        QStringLiteral("54321")};
}

RenderedDocuments::TurkishBack registry()
{
    return {QStringLiteral("KONYA"), QStringLiteral("MERAM"), QStringLiteral("YENİCE"),
            QStringLiteral("0123"),  QStringLiteral("00045"), QStringLiteral("0067"),
            QStringLiteral("BEKAR"), QStringLiteral("A Rh+")};
}

// A page of readable print that no reader knows: a club's membership card.
QImage clubCard()
{
    QImage card(1300, 820, QImage::Format_RGB32);
    card.fill(Qt::white);
    card.setDotsPerMeterX(11811);
    card.setDotsPerMeterY(11811);
    QPainter p(&card);
    p.setPen(Qt::black);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(52);
    font.setBold(true);
    p.setFont(font);
    p.drawText(80, 140, QStringLiteral("FORMA SPOR KULÜBÜ"));
    font.setPixelSize(40);
    font.setBold(false);
    p.setFont(font);
    p.drawText(80, 320, QStringLiteral("Üye No: 468847"));
    p.drawText(80, 420, QStringLiteral("AHMET DEMİR"));
    p.drawText(80, 520, QStringLiteral("Geçerlilik: 12/2027"));
    return card;
}

// A link the support menu would open: none is followed here.
class NoBrowser : public UrlOpener
{
public:
    void open(const QUrl &) override {}
};

// The program's composition (DeskComposition, as main.cpp builds it) for
// the desk's loop, over a scanner stand-in and a simulated desktop.
struct Desk {
    TempHome home;
    ScriptedPrompts prompts;
    ManualClock clock{QDateTime(QDate(2026, 12, 15), QTime(21, 0))};
    DeskScanner scanner;
    EngineLoader loader;
    FieldTables tables;
    IdentityDatabase database;
    SimulatedWindowSystem desktop;
    HotelConnection hotel{nullptr};
    NoBrowser browser;
    std::unique_ptr<DeskComposition> composition;
    TFKimlikTara2 *window = nullptr;
    IdentityStore *store = nullptr;

    explicit Desk(const QByteArray &moreSettings = QByteArray())
    {
        home.writeFile(QStringLiteral("Vesikon.Ini"),
                       "[Common]\nDefault Scanner=desk:0\n" + moreSettings +
                           "[Yedekleme]\nAc\xc4\xb1l\xc4\xb1sta Otomatik Yedekleme Atif=0\n");
        SettingsStore::setPrompts(&prompts);
        qobject_cast<VesikonApplication *>(QCoreApplication::instance())->setPrompts(&prompts);
        composition = std::make_unique<DeskComposition>(
            DeskSeams{loader, scanner, tables, database, desktop, hotel, browser}, prompts, clock,
            QStringList());
        window = &composition->window();
        store = &composition->identityStore();
    }
    ~Desk()
    {
        qobject_cast<VesikonApplication *>(QCoreApplication::instance())->setPrompts(nullptr);
        SettingsStore::setPrompts(nullptr);
    }

    // The next window-modal dialog ("Kimlik Seçimi" for a document no reader
    // knows) is closed by the clerk without a choice; its title is kept.
    QStringList closedDialogs;
    void closeNextDialog()
    {
        auto *poll = new QTimer(window);
        QObject::connect(poll, &QTimer::timeout, window, [this, poll] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                closedDialogs.append(dialog->windowTitle());
                dialog->reject();
                poll->deleteLater();
            }
        });
        poll->start(20);
    }

    // Keys go where the keyboard focus is, as at the desk.
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        QTest::keyClick(target, k, modifiers);
        QCoreApplication::processEvents();
    }
    void type(const QString &text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    QString focused() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    QString status() const { return window->findChild<QLabel *>(QStringLiteral("LStatu"))->text(); }
    QString text(const char *box) const { return window->form().text(QString::fromLatin1(box)); }
    void start()
    {
        window->show();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::qWait(50); // the first showing's steps
    }
    qint64 records()
    {
        RecordList &list = store->list();
        SearchCriteria all = list.criteria();
        all.first = QDate(2000, 1, 1);
        all.last = QDate(2100, 1, 1);
        all.withDeleted = true;
        list.setCriteria(all);
        list.open();
        return list.rowCount();
    }
    QString stored(qint64 id, const char *box)
    {
        IdentityForm record;
        store->loadRecord(id, record);
        return record.text(QString::fromLatin1(box));
    }
};

} // namespace

TEST(DeskLoop, ScanCheckSaveAndNextGuestByKeysAlone)
{
    Desk desk;
    ASSERT_TRUE(desk.loader.isLoaded());
    desk.scanner.cards.enqueue(
        RenderedDocuments::turkishFront(guest("10000000146", "YILMAZ", "KEMAL")));
    desk.scanner.cards.enqueue(
        RenderedDocuments::turkishFront(guest("20000000282", "DEMIR", "AHMET")));
    ASSERT_NO_FATAL_FAILURE(desk.start());

    // F2 scans and reads; the record is saved and the clerk lands on "Soyadı".
    desk.key(Qt::Key_F2);
    EXPECT_EQ(desk.text("EDIT_BELGETIPI"), QStringLiteral("NÜFUS CUZDANI"));
    EXPECT_EQ(desk.text("EDIT_TCNO"), QStringLiteral("10000000146"));
    EXPECT_EQ(desk.focused(), QStringLiteral("EDIT_SOYADI"));
    EXPECT_TRUE(desk.status().contains(QStringLiteral("Kaydedildi (No 1)")))
        << qPrintable(desk.status());

    // Checking by hand: retype the surname, Tab to the given name (the next
    // box), correct it, Ctrl+S.
    desk.type(QStringLiteral("YILMAZER"));
    desk.key(Qt::Key_Tab);
    EXPECT_EQ(desk.focused(), QStringLiteral("EDIT_ADI"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    desk.type(QStringLiteral("KEMAL CAN"));
    desk.key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(desk.status(), QStringLiteral("Kaydedildi (No 1)"));
    EXPECT_EQ(desk.stored(1, "EDIT_SOYADI"), QStringLiteral("YILMAZER"));
    EXPECT_EQ(desk.stored(1, "EDIT_ADI"), QStringLiteral("KEMAL CAN"));

    // Ctrl+N, then F2: the next guest is a record of its own.
    desk.key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(desk.text("EDIT_KIMLIKID").isEmpty());
    EXPECT_TRUE(desk.text("EDIT_SOYADI").isEmpty());
    desk.key(Qt::Key_F2);
    EXPECT_EQ(desk.text("EDIT_TCNO"), QStringLiteral("20000000282"));
    EXPECT_EQ(desk.text("EDIT_KIMLIKID"), QStringLiteral("2"));
    EXPECT_EQ(desk.focused(), QStringLiteral("EDIT_SOYADI"));
    EXPECT_EQ(desk.stored(1, "EDIT_SOYADI"), QStringLiteral("YILMAZER"));

    // Tab from the last box of the front page reaches the toolbar's commands.
    QStringList visited;
    for (int i = 0; i < 30 && desk.focused().startsWith(QLatin1String("EDIT_")); ++i) {
        desk.key(Qt::Key_Tab);
        visited << desk.focused();
    }
    EXPECT_EQ(visited.mid(0, 3),
              (QStringList{QStringLiteral("EDIT_ADI"), QStringLiteral("EDIT_DOGUMTARIHI"),
                           QStringLiteral("EDIT_PASS_CINSIYET")}));
    EXPECT_EQ(desk.focused(), QStringLiteral("SBTara"));

    // Ctrl+Q asks, with unsaved typing named; "Hayır" keeps the program.
    desk.window->form().setText(QStringLiteral("Edit_ODANO"), QStringLiteral("12"));
    desk.prompts.answer(false);
    desk.key(Qt::Key_Q, Qt::ControlModifier);
    ASSERT_EQ(desk.prompts.questions.size(), 1);
    EXPECT_EQ(desk.prompts.questions.first(),
              QStringLiteral(
                  "Formdaki değişiklikler kaydedilmedi ! Program kapatılacak ; Emin misiniz ?"));
    EXPECT_TRUE(desk.window->isVisible());
    EXPECT_TRUE(desk.prompts.errors.isEmpty())
        << qPrintable(desk.prompts.errors.join(QLatin1Char('\n')));
}

namespace {

// What the window let through while the engine read: checked from a timer,
// an event of its own that runs only when the window handles events.
struct DuringRead {
    bool seen = false;
    bool formReadOnly = false;
    bool scanDisabled = false;
    bool listDisabled = false;
    bool barShown = false;
    QString barText;
};

void watchRead(Desk &desk, DuringRead &during, bool abandon)
{
    auto *timer = new QTimer(desk.window);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [&desk, &during, abandon, timer] {
        if (!desk.window->readRunner().isReading())
            return;
        timer->stop();
        during.seen = true;
        during.formReadOnly =
            desk.window->findChild<QLineEdit *>(QStringLiteral("EDIT_SOYADI"))->isReadOnly();
        during.scanDisabled =
            !desk.window->findChild<QToolButton *>(QStringLiteral("SBTara"))->isEnabled();
        during.listDisabled =
            !desk.window->findChild<QWidget *>(QStringLiteral("PListe"))->isEnabled();
        during.barShown = desk.window->busyBar()->isVisible();
        during.barText = desk.window->busyBar()->text();
        if (abandon)
            desk.window->busyBar()->abandonButton()->click();
    });
    timer->start();
}

} // namespace

// The engine reads on a worker: the window handles its events meanwhile,
// shows the read's time with "Vazgeç", and keeps the form read-only.
TEST(DeskLoop, TheWindowAnswersDuringARead)
{
    Desk desk;
    ASSERT_TRUE(desk.loader.isLoaded());
    desk.scanner.cards.enqueue(
        RenderedDocuments::turkishFront(guest("10000000146", "YILMAZ", "KEMAL")));
    ASSERT_NO_FATAL_FAILURE(desk.start());
    DuringRead during;
    watchRead(desk, during, false);
    desk.key(Qt::Key_F2);
    ASSERT_TRUE(during.seen) << "no event was handled during the read";
    EXPECT_TRUE(during.formReadOnly);
    EXPECT_TRUE(during.scanDisabled);
    EXPECT_TRUE(during.listDisabled);
    EXPECT_TRUE(during.barShown);
    EXPECT_TRUE(during.barText.startsWith(QStringLiteral("Okunuyor… ")))
        << qPrintable(during.barText);
    // Done: saved as ever, and everything given back.
    EXPECT_EQ(desk.text("EDIT_KIMLIKID"), QStringLiteral("1"));
    EXPECT_EQ(desk.stored(1, "EDIT_TCNO"), QStringLiteral("10000000146"));
    EXPECT_FALSE(desk.window->findChild<QLineEdit *>(QStringLiteral("EDIT_SOYADI"))->isReadOnly());
    EXPECT_TRUE(desk.window->findChild<QToolButton *>(QStringLiteral("SBTara"))->isEnabled());
    EXPECT_FALSE(desk.window->busyBar()->isVisible());
    EXPECT_EQ(desk.focused(), QStringLiteral("EDIT_SOYADI"));
}

// "Vazgeç" during the read: nothing saved, nothing archived, the form as it
// was, no error; the next scan reads as usual.
TEST(DeskLoop, VazgecAbandonsTheReadAndKeepsNothing)
{
    Desk desk;
    ASSERT_TRUE(desk.loader.isLoaded());
    desk.scanner.cards.enqueue(
        RenderedDocuments::turkishFront(guest("10000000146", "YILMAZ", "KEMAL")));
    desk.scanner.cards.enqueue(
        RenderedDocuments::turkishFront(guest("20000000282", "DEMIR", "AHMET")));
    ASSERT_NO_FATAL_FAILURE(desk.start());
    // The engine is busy (as with an earlier page still being read) until
    // "Vazgeç" has been pressed: the abandon always comes first.
    std::atomic<bool> released{false};
    desk.window->readRunner().startInBackground([&released] {
        while (!released)
            QThread::msleep(5);
    });
    QObject::connect(&desk.window->readRunner(), &ReadRunner::readEnded, desk.window,
                     [&released] { released = true; });
    DuringRead during;
    watchRead(desk, during, true);
    desk.key(Qt::Key_F2);
    ASSERT_TRUE(during.seen);
    EXPECT_EQ(desk.status(), QStringLiteral("Okuma iptal edildi ; hiçbir şey kaydedilmedi."));
    EXPECT_TRUE(desk.text("EDIT_KIMLIKID").isEmpty());
    EXPECT_TRUE(desk.text("EDIT_TCNO").isEmpty());
    EXPECT_TRUE(desk.window->images().isEmpty(ImageSet::Slot::Front));
    EXPECT_THROW(desk.stored(1, "EDIT_TCNO"), EException) << "a record was saved";
    EXPECT_TRUE(QDir(desk.window->values().archiveFolder)
                    .entryList(QDir::Files | QDir::NoDotAndDotDot)
                    .isEmpty());
    EXPECT_TRUE(desk.prompts.errors.isEmpty())
        << qPrintable(desk.prompts.errors.join(QLatin1Char('\n')));
    EXPECT_TRUE(desk.window->findChild<QToolButton *>(QStringLiteral("SBTara"))->isEnabled());

    // The keys work at once; the abandoned page ends in the background and
    // the next read waits for it.
    EXPECT_EQ(desk.focused(), QStringLiteral("EDIT_SOYADI"));
    desk.key(Qt::Key_F2);
    EXPECT_EQ(desk.text("EDIT_TCNO"), QStringLiteral("20000000282")) << qPrintable(desk.status());
    EXPECT_EQ(desk.text("EDIT_KIMLIKID"), QStringLiteral("1"));
    EXPECT_TRUE(desk.prompts.errors.isEmpty())
        << qPrintable(desk.prompts.errors.join(QLatin1Char('\n')));
}

// The first start gives the record list ten rows; the divider can give it
// most of the height (the form's boxes scroll then).
TEST(DeskLoop, TheRecordListShowsTenRowsAndCanTakeMostOfTheHeight)
{
    Desk desk;
    desk.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(desk.window));
    QTest::qWait(50); // the first showing's steps
    auto *list =
        desk.window->findChild<QWidget *>(QStringLiteral("PListe"))->findChild<QTableView *>();
    ASSERT_NE(list, nullptr);
    EXPECT_GE(list->viewport()->height(), 10 * list->verticalHeader()->defaultSectionSize());
    const QList<int> sizes = desk.window->divider()->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    desk.window->divider()->setSizes({0, total});
    EXPECT_LT(desk.window->divider()->sizes().value(0), total / 3);
}

TEST(DeskLoop, AnImpossibleDateTypedIsWarnedAndRefusedBySaving)
{
    Desk desk;
    ASSERT_TRUE(desk.loader.isLoaded());
    desk.scanner.cards.enqueue(
        RenderedDocuments::turkishFront(guest("10000000146", "YILMAZ", "KEMAL")));
    ASSERT_NO_FATAL_FAILURE(desk.start());
    desk.key(Qt::Key_F2);
    ASSERT_EQ(desk.text("EDIT_KIMLIKID"), QStringLiteral("1"));
    const QString readDate = desk.stored(1, "EDIT_DOGUMTARIHI");
    ASSERT_EQ(readDate, QStringLiteral("21.06.1979"));

    desk.key(Qt::Key_Tab); // "Adı"
    desk.key(Qt::Key_Tab); // "Doğum Tarihi"
    ASSERT_EQ(desk.focused(), QStringLiteral("EDIT_DOGUMTARIHI"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    desk.type(QStringLiteral("31.02.1986"));
    EXPECT_TRUE(desk.window->form().warning(QStringLiteral("EDIT_DOGUMTARIHI")));
    desk.key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(desk.prompts.errors.size(), 1);
    EXPECT_TRUE(desk.prompts.errors.first().contains(QStringLiteral("Doğum Tarihi (31.02.1986)")))
        << qPrintable(desk.prompts.errors.first());
    EXPECT_TRUE(desk.status().startsWith(QStringLiteral("Kaydedilemedi : ")))
        << qPrintable(desk.status());
    // The typing stays for the clerk to mend; the record keeps its date.
    EXPECT_EQ(desk.text("EDIT_DOGUMTARIHI"), QStringLiteral("31.02.1986"));
    EXPECT_EQ(desk.stored(1, "EDIT_DOGUMTARIHI"), readDate);
}

// The desk's own date separator: dates read and typed in it are no doubt,
// in the window the program builds (its checker once knew only ".").
TEST(DeskLoop, DatesInTheConfiguredSeparatorAreNotMarked)
{
    Desk desk("Tarih Ayiraci=/\n");
    ASSERT_TRUE(desk.loader.isLoaded());
    desk.scanner.cards.enqueue(
        RenderedDocuments::turkishFront(guest("10000000146", "YILMAZ", "KEMAL")));
    ASSERT_NO_FATAL_FAILURE(desk.start());
    desk.key(Qt::Key_F2);
    ASSERT_EQ(desk.text("EDIT_KIMLIKID"), QStringLiteral("1"));
    EXPECT_EQ(desk.text("EDIT_DOGUMTARIHI"), QStringLiteral("21/06/1979"));
    EXPECT_FALSE(desk.window->form().warning(QStringLiteral("EDIT_DOGUMTARIHI")));

    desk.key(Qt::Key_Tab); // "Adı"
    desk.key(Qt::Key_Tab); // "Doğum Tarihi"
    ASSERT_EQ(desk.focused(), QStringLiteral("EDIT_DOGUMTARIHI"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    desk.type(QStringLiteral("02/03/1986"));
    EXPECT_FALSE(desk.window->form().warning(QStringLiteral("EDIT_DOGUMTARIHI")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    desk.type(QStringLiteral("31/02/1986"));
    EXPECT_TRUE(desk.window->form().warning(QStringLiteral("EDIT_DOGUMTARIHI")));
}

TEST(DeskLoop, EveryCommandHasItsOwnAcceleratorAndItsKeyIsShown)
{
    Desk desk;
    QStringList mnemonics;
    for (QAction *action :
         {desk.window->scanAction(), desk.window->saveAction(), desk.window->sendAction(),
          desk.window->clearAction(), desk.window->rereadAction(), desk.window->quitAction()}) {
        const QString text = action->text();
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        ASSERT_GE(amp, 0) << qPrintable(text);
        mnemonics.append(text.mid(amp + 1, 1).toUpper());
        EXPECT_FALSE(action->shortcut().isEmpty()) << qPrintable(text);
    }
    mnemonics.removeDuplicates();
    EXPECT_EQ(mnemonics.size(), 6) << qPrintable(mnemonics.join(QLatin1Char(',')));
    EXPECT_EQ(desk.window->scanAction()->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(desk.window->saveAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(desk.window->clearAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(desk.window->sendAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Return));
    EXPECT_EQ(desk.window->rereadAction()->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(desk.window->quitAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_TRUE(desk.window->findChild<QWidget *>(QStringLiteral("SBTara"))
                    ->toolTip()
                    .endsWith(QStringLiteral("(F2)")));
}

// A card's front and back read; the clerk stays on "Arka Yüz" and presses
// F5: the back is read again into the same record, the front stays, and
// the archive holds the two sides' files and no third.
TEST(DeskLoop, RereadOnTheBackPageKeepsBothSides)
{
    Desk desk;
    ASSERT_TRUE(desk.loader.isLoaded());
    desk.scanner.cards.enqueue(
        RenderedDocuments::turkishFront(guest("10000000146", "YILMAZ", "KEMAL")));
    desk.scanner.cards.enqueue(RenderedDocuments::turkishBack(registry()));
    ASSERT_NO_FATAL_FAILURE(desk.start());
    desk.key(Qt::Key_F2);
    desk.key(Qt::Key_F2);
    ASSERT_EQ(desk.text("EDIT_KIMLIKID"), QStringLiteral("1"));
    // The back was read into the front's record.
    const QString quarter = desk.stored(1, "EDIT_NKO_MAHALLEKOY");
    ASSERT_EQ(quarter, QStringLiteral("YENİCE"));
    const QString front = desk.stored(1, "EDIT_ONYUZ");
    const QString back = desk.stored(1, "EDIT_ARKAYUZ");
    ASSERT_FALSE(front.isEmpty());
    ASSERT_FALSE(back.isEmpty());
    const QImage frontFile(front);
    const QImage backFile(back);

    desk.window->showPage(false);
    desk.key(Qt::Key_F5);
    EXPECT_TRUE(desk.prompts.errors.isEmpty())
        << qPrintable(desk.prompts.errors.join(QLatin1Char('\n')));
    EXPECT_EQ(desk.text("EDIT_KIMLIKID"), QStringLiteral("1"));
    EXPECT_EQ(desk.stored(1, "EDIT_ONYUZ"), front);
    EXPECT_EQ(desk.stored(1, "EDIT_ARKAYUZ"), back);
    EXPECT_EQ(desk.stored(1, "EDIT_NKO_MAHALLEKOY"), quarter);
    EXPECT_EQ(desk.stored(1, "EDIT_TCNO"), QStringLiteral("10000000146"));
    EXPECT_EQ(QImage(front), frontFile);
    EXPECT_EQ(QImage(back), backFile);
    EXPECT_NE(desk.window->images().image(ImageSet::Slot::Front),
              desk.window->images().image(ImageSet::Slot::Back));
    EXPECT_EQ(QFileInfo(front).dir().entryList(QDir::Files).size(), 2);
    EXPECT_EQ(desk.records(), 1);
}

// After a card's back, a page no reader knows: Enter at the question keeps
// record 1 as it is, and with no template chosen nothing is saved; an
// empty form is never saved, and "Temizle" asks before dropping typing.
TEST(DeskLoop, NoDefaultKeyChangesAStoredRecordOrSavesAnEmptyOne)
{
    Desk desk;
    ASSERT_TRUE(desk.loader.isLoaded());
    desk.scanner.cards.enqueue(
        RenderedDocuments::turkishFront(guest("10000000146", "YILMAZ", "KEMAL")));
    desk.scanner.cards.enqueue(RenderedDocuments::turkishBack(registry()));
    desk.scanner.cards.enqueue(clubCard());
    ASSERT_NO_FATAL_FAILURE(desk.start());
    desk.key(Qt::Key_F2);
    desk.key(Qt::Key_F2);
    ASSERT_EQ(desk.text("EDIT_KIMLIKID"), QStringLiteral("1"));
    desk.window->showPage(false);
    const QString back = desk.stored(1, "EDIT_ARKAYUZ");

    desk.prompts.pressEnter();
    desk.closeNextDialog();
    desk.key(Qt::Key_F2);
    EXPECT_EQ(desk.closedDialogs, QStringList{QStringLiteral("Kimlik Seçimi")});
    ASSERT_EQ(desk.prompts.questions.size(), 1);
    EXPECT_TRUE(desk.prompts.questions.first().startsWith(
        QStringLiteral("Okunan belge tanınmadı. Ekrandaki kaydın (No 1) arka yüzü")));
    EXPECT_EQ(desk.prompts.defaultNo, desk.prompts.questions);
    EXPECT_EQ(desk.stored(1, "EDIT_BELGETIPI"), QStringLiteral("NÜFUS CUZDANI"));
    EXPECT_EQ(desk.stored(1, "EDIT_ARKAYUZ"), back);
    EXPECT_EQ(desk.records(), 1);
    EXPECT_EQ(desk.text("EDIT_KIMLIKID"), QStringLiteral("1"));
    EXPECT_EQ(desk.text("EDIT_BELGETIPI"), QStringLiteral("NÜFUS CUZDANI"));
    EXPECT_EQ(desk.status(),
              QStringLiteral("Belge tanınmadı ; şablon seçilmedi, kayıt yapılmadı."));
    EXPECT_EQ(QFileInfo(back).dir().entryList(QDir::Files).size(), 2);

    // "Temizle" with typing not saved asks; Enter ("Hayır") keeps it.
    desk.window->form().setText(QStringLiteral("Edit_ODANO"), QStringLiteral("12"));
    desk.prompts.pressEnter();
    desk.key(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(desk.prompts.questions.size(), 2);
    EXPECT_EQ(desk.prompts.questions.last(),
              QStringLiteral("Formdaki değişiklikler kaydedilmedi ! Form temizlensin mi ?"));
    EXPECT_EQ(desk.prompts.defaultNo.size(), 2);
    EXPECT_EQ(desk.text("Edit_ODANO"), QStringLiteral("12"));
    desk.prompts.answer(true);
    desk.key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(desk.text("EDIT_KIMLIKID").isEmpty());

    // Ctrl+S on the empty form: refused, naming what is missing.
    desk.key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(desk.prompts.errors.size(), 1);
    EXPECT_TRUE(desk.prompts.errors.first().contains(QStringLiteral("Soyadı ya da belge numarası")))
        << qPrintable(desk.prompts.errors.first());
    EXPECT_EQ(desk.records(), 1);
}

// "Göster" puts the stored record's images where the image commands work:
// "Kes" and "Tekrar Oku" then act on that guest, and no other guest's
// archive file changes.
TEST(DeskLoop, ImageCommandsAfterShowingARecordWorkOnThatRecord)
{
    Desk desk;
    ASSERT_TRUE(desk.loader.isLoaded());
    desk.scanner.cards.enqueue(
        RenderedDocuments::turkishFront(guest("10000000146", "YILMAZ", "KEMAL")));
    desk.scanner.cards.enqueue(
        RenderedDocuments::turkishFront(guest("20000000282", "DEMIR", "AHMET")));
    ASSERT_NO_FATAL_FAILURE(desk.start());
    desk.key(Qt::Key_F2);
    desk.key(Qt::Key_N, Qt::ControlModifier);
    desk.key(Qt::Key_F2);
    ASSERT_EQ(desk.text("EDIT_KIMLIKID"), QStringLiteral("2"));
    const QString firstFile = desk.stored(1, "EDIT_ONYUZ");
    const QString secondFile = desk.stored(2, "EDIT_ONYUZ");
    ASSERT_NE(firstFile, secondFile);
    const auto bytes = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray secondBefore = bytes(secondFile);
    const QString secondSurname = desk.stored(2, "EDIT_SOYADI");
    const QImage firstBefore(firstFile);
    ASSERT_FALSE(firstBefore.isNull());

    desk.records(); // lists every record
    ASSERT_TRUE(desk.store->list().selectId(1));
    desk.window->findChild<RecordListPanel *>()->SBGosterClick();
    EXPECT_EQ(desk.text("EDIT_SOYADI"), QStringLiteral("YILMAZ"));
    EXPECT_EQ(desk.window->images().image(ImageSet::Slot::Front).size(), firstBefore.size());

    // A cut that keeps the whole card but its edges.
    const QRect cut = firstBefore.rect().adjusted(8, 8, -8, -8);
    desk.window->view(ImageSet::Slot::Front).select(cut);
    desk.window->findChild<QPushButton *>(QStringLiteral("SBKes"))->click();
    EXPECT_EQ(QImage(firstFile).size(), cut.size());
    EXPECT_EQ(bytes(secondFile), secondBefore);

    desk.window->findChild<QPushButton *>(QStringLiteral("SBSadeceOCR"))->click();
    EXPECT_TRUE(desk.prompts.errors.isEmpty())
        << qPrintable(desk.prompts.errors.join(QLatin1Char('\n')));
    EXPECT_EQ(desk.text("EDIT_KIMLIKID"), QStringLiteral("1"));
    EXPECT_EQ(desk.text("EDIT_TCNO"), QStringLiteral("10000000146"));
    EXPECT_EQ(desk.stored(1, "EDIT_SOYADI"), QStringLiteral("YILMAZ"));
    EXPECT_EQ(desk.stored(1, "EDIT_ONYUZ"), firstFile);
    EXPECT_EQ(desk.stored(2, "EDIT_SOYADI"), secondSurname);
    EXPECT_EQ(bytes(secondFile), secondBefore);
    EXPECT_EQ(desk.records(), 2);
}
