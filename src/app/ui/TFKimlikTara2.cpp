#include "app/ui/TFKimlikTara2.h"

#include "core/Box.h"
#include "app/ui/DeskCommand.h"
#include "app/HandOffCheck.h"
#include "app/ui/IdentityFormView.h"
#include "app/ui/ImageView.h"
#include "app/ui/PanelDivider.h"
#include "app/ui/ReadBusyBar.h"
#include "core/Settings.h"
#include "core/UserPrompts.h"
#include "app/ui/VesikonApplication.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QAction *addItem(QMenu *menu, const char *objectName, const QString &text)
{
    QAction *action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(objectName));
    action->setEnabled(false); // the subsystem that owns the item enables and wires it
    return action;
}

QToolButton *toolButton(QToolBar *bar, const char *objectName, const QString &text,
                        const QString &hint)
{
    auto *button = new QToolButton(bar);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setText(text);
    button->setToolTip(hint);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMinimumWidth(72);
    button->setFocusPolicy(Qt::TabFocus); // reached by Tab after the form's boxes
    bar->addWidget(button);
    return button;
}

QCheckBox *toolCheck(QToolBar *bar, const char *objectName, const QString &text)
{
    auto *check = new QCheckBox(text, bar);
    check->setObjectName(QString::fromLatin1(objectName));
    bar->addWidget(check);
    return check;
}

// The boxes scroll when the clerk gives the record list most of the height.
QScrollArea *scrolled(QWidget *boxes, QWidget *parent)
{
    boxes->setMaximumWidth(430);
    auto *area = new QScrollArea(parent);
    area->setWidget(boxes);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus); // Tab goes from box to box, never to the frame
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setMinimumWidth(qMin(430, boxes->sizeHint().width()) +
                          area->verticalScrollBar()->sizeHint().width());
    area->setMaximumWidth(430 + area->verticalScrollBar()->sizeHint().width());
    return area;
}

QPushButton *viewButton(QWidget *parent, QHBoxLayout *bar, const char *objectName,
                        const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setEnabled(false); // wired by the image tools
    bar->addWidget(button);
    return button;
}

} // namespace

TFKimlikTara2::TFKimlikTara2(UserPrompts &prompts, const Clock &clock, const QStringList &arguments,
                             QWidget *parent)
    : QMainWindow(parent), m_prompts(prompts), m_clock(clock), m_arguments(arguments),
      m_session(prompts, *this, clock, m_values)
{
    setObjectName(QStringLiteral("TFKimlikTara2"));
    setWindowTitle(VesikonApplication::title());
    m_formView = new IdentityFormView(m_session.form(), this);

    buildMenus();
    buildToolBar();

    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(4, 2, 4, 4);
    column->setSpacing(2);

    m_status = new QLabel(central);
    m_status->setObjectName(QStringLiteral("LStatu"));
    m_status->setAlignment(Qt::AlignCenter);
    m_status->setMinimumHeight(22);
    m_status->setFrameShape(QFrame::StyledPanel);
    auto *statusRow = new QHBoxLayout;
    statusRow->addWidget(m_status, 1);
    m_busyBar = new ReadBusyBar(m_readRunner, central);
    statusRow->addWidget(m_busyBar);
    column->addLayout(statusRow);

    m_panel = new QWidget(central);
    m_panel->setObjectName(QStringLiteral("PAna"));
    auto *panelLayout = new QVBoxLayout(m_panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    m_pages = new QTabWidget(m_panel);
    m_pages->setObjectName(QStringLiteral("PC_Tarananlar"));
    m_pages->setTabPosition(QTabWidget::East);
    m_frontTab = buildFrontTab();
    m_pages->addTab(m_frontTab, tr("Ön Yüz"));
    m_backTab = buildBackTab();
    m_pages->addTab(m_backTab, tr("Arka Yüz"));
    m_debugTab = buildDebugTab();
    m_pages->addTab(m_debugTab, QStringLiteral("Debug"));
    m_originalTab = buildOriginalTab();
    m_pages->addTab(m_originalTab, tr("Orjinal"));
    m_formView->buildHiddenBoxes(m_pages->widget(0));
    panelLayout->addWidget(m_pages);

    // The scan panel and the record list share the height; the clerk moves
    // the divider and the settings file keeps where.
    m_divider = new PanelDivider(central);
    m_divider->addWidget(m_panel);
    auto *lower = new QWidget(m_divider);
    auto *lowerColumn = new QVBoxLayout(lower);
    lowerColumn->setContentsMargins(0, 0, 0, 0);
    lowerColumn->setSpacing(2);
    lowerColumn->addWidget(buildListBar());
    auto *listHolder = new QWidget(lower);
    listHolder->setObjectName(QStringLiteral("PListe"));
    m_listArea = new QVBoxLayout(listHolder);
    m_listArea->setContentsMargins(0, 0, 0, 0);
    lowerColumn->addWidget(listHolder, 1);
    m_divider->addWidget(lower);
    m_divider->setStretchFactor(0, 3);
    m_divider->setStretchFactor(1, 2);
    column->addWidget(m_divider, 1);

    setCentralWidget(central);
    buildCommandMenu();
    buildTabOrder();
    fitToScreen();
    connect(&images(), &ImageSet::changed, this, &TFKimlikTara2::showImage);
    connect(&form(), &IdentityForm::textChanged, this, [this] { m_unsaved = true; });
    wireSession();
    wireReadRunner();
    runCreationSteps();
    m_unsaved = false;
}

TFKimlikTara2::~TFKimlikTara2()
{
    // The session goes before the child widgets: the tabs' removal must not reach it.
    m_pages->disconnect(this);
}

void TFKimlikTara2::buildMenus()
{
    m_menu = menuBar()->addMenu(tr("Tanımlamalar"));
    m_menu->setObjectName(QStringLiteral("Tanmlamalar1"));
    MenuItems &items = m_menuItems;
    items.defineSendForm =
        addItem(m_menu, "GnderilecekFormuTanmla1", tr("Gönderilecek Formu Tanımla"));
    m_menu->addSeparator();
    items.scannerSettings =
        addItem(m_menu, "ScannerSeimiveAyarlar1", tr("Scanner Seçimi ve Ayarlar"));
    items.hotelConnection =
        addItem(m_menu, "OtelVeritabanBalantAyar1", tr("Otel Veritabanı Bağlantı Ayarı"));
    items.formSheets = addItem(m_menu, "KimlikTanit1", tr("Kimlik Tanit"));
    m_menu->addSeparator();
    items.pdfGuide = addItem(m_menu, "PDFKlavuz1", tr("PDF Klavuz "));
    items.onlineGuide = addItem(m_menu, "Klavuz1", tr("Online Klavuz"));
    items.trainingFilm = addItem(m_menu, "EitimFilmi1", tr("Eğitim Filmi"));
    items.updateNotes = addItem(m_menu, "YaplanGncellemeriren1", tr("Son Güncellemeler"));
    m_menu->addSeparator();
    items.repairDeleted = addItem(m_menu, "SilinenleriDzelt1", tr("Silinenleri Düzelt"));
    items.contactUs = addItem(m_menu, "Hakkmzda2", tr("Bize Ulaşın"));
    items.onlineSupport = addItem(m_menu, "OnlineDestekAln1", tr("Online Destek Alın"));
    items.feedback =
        addItem(m_menu, "YorumlarnzEPostaleGnderin1", tr("Bize düşüncelerinizi iletin ..."));

    // "&Kaydet" owns Alt+K: the menu item takes P.
    m_quitAction = menuBar()->addAction(tr("Programı Ka&pat"));
    m_quitAction->setObjectName(QStringLiteral("ProgramKapat1"));
    m_quitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    m_quitAction->setShortcutContext(Qt::ApplicationShortcut);
    m_quitAction->setToolTip(tr("Programı kapatır (Ctrl+Q)"));
    connect(m_quitAction, &QAction::triggered, this, &QWidget::close);
}

void TFKimlikTara2::buildCommandMenu()
{
    // The desk's keys, one action each over the button that does the work,
    // so that the subsystems wire only the button. The menu shows the keys.
    auto *menu = new QMenu(tr("&Belge"), this);
    menu->setObjectName(QStringLiteral("Belge1"));
    menuBar()->insertMenu(m_quitAction, menu);
    m_scanAction = DeskCommand::add(menu, m_scanButton, tr("&Tara"), {Qt::Key_F2});
    m_saveAction =
        DeskCommand::add(menu, m_saveButton, tr("&Kaydet"), {QKeySequence(Qt::CTRL | Qt::Key_S)});
    m_sendAction = DeskCommand::add(
        menu, m_sendButton, tr("&Aktar"),
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    m_clearAction =
        DeskCommand::add(menu, m_clearButton, tr("Te&mizle"), {QKeySequence(Qt::CTRL | Qt::Key_N)});
    menu->addSeparator();
    m_rereadAction = DeskCommand::add(menu, m_rereadButton, tr("Tekrar &Oku"), {Qt::Key_F5});
    menu->addSeparator();
    addPageKeys(menu);
    menu->addSeparator();
    menu->addAction(m_quitAction); // where its key can be seen
}

void TFKimlikTara2::addPageKeys(QMenu *menu)
{
    // The two pages the clerk works on, by keys; the developer pages have none.
    m_frontPageAction = menu->addAction(tr("Ö&n Yüz\tCtrl+1"));
    m_frontPageAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
    connect(m_frontPageAction, &QAction::triggered, this, [this] { showPage(true); });
    m_backPageAction = menu->addAction(tr("A&rka Yüz\tCtrl+2"));
    m_backPageAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_2));
    connect(m_backPageAction, &QAction::triggered, this, [this] { showPage(false); });
}

void TFKimlikTara2::buildTabOrder()
{
    // Tab runs through the boxes in the form's order, then the toolbar's
    // commands; the record list's cells are never in the way.
    QList<QWidget *> chain = m_formView->tabChain();
    chain << m_scanButton << m_saveButton << m_sendButton << m_clearButton;
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void TFKimlikTara2::fitToScreen()
{
    // The desk's screen may be small (1366×768): the first start fits the
    // space the screen leaves free, the record list included.
    // A laptop's 1366 pixels are all the clerk's; a wide screen keeps room.
    QSize wanted(1180, 860);
    if (const QScreen *s = screen()) {
        const QSize free = s->availableGeometry().size() - QSize(8, 32);
        if (free.width() <= 1440)
            wanted.setWidth(free.width());
        wanted = wanted.boundedTo(free);
    }
    resize(wanted);
}

void TFKimlikTara2::buildToolBar()
{
    QToolBar *bar = addToolBar(tr("Araçlar"));
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setMovable(false);
    // One accelerator each: T, K, A and M ("&Temizle" would share T with "&Tara").
    m_scanButton = toolButton(bar, "SBTara", tr("&Tara"), tr("Kimliği tarar ve bilgileri okur"));
    m_saveButton = toolButton(bar, "SBKaydet", tr("&Kaydet"),
                              tr("Kaydedilen bilgileri kendi veritabanına kaydeder"));
    m_sendButton =
        toolButton(bar, "BUTTON_FORMGONDER", tr("&Aktar"), tr("Bilgileri tanımlı forma gönderir"));
    for (QToolButton *wiredLater : {m_scanButton, m_saveButton, m_sendButton})
        wiredLater->setEnabled(false);
    m_clearButton = toolButton(bar, "BUTTON_TEMIZLE", tr("Te&mizle"),
                               tr("Yeni bir tarama için eski bilgilieri temizler"));
    QToolButton *clear = m_clearButton;
    connect(clear, &QToolButton::clicked, this, &TFKimlikTara2::Temizle);
    bar->addSeparator();
    // Alt+D, S, N, H: none taken by the commands (T, K, A, M) or the menus (B, P).
    m_fromFileCheck = toolCheck(bar, "DEBUG", tr("&Dosyadan Seç"));
    m_saveOnlyCheck = toolCheck(bar, "cbSadeceKaydet", tr("&Sadece Kaydet"));
    m_defineModeCheck = toolCheck(bar, "CBTanit", tr("Ta&nıtma Aktif"));
    m_accurateCheck = toolCheck(bar, "cbHassas", tr("&Hassas Oku"));
}

QWidget *TFKimlikTara2::buildFrontTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("TAB_ONYUZ"));
    auto *row = new QHBoxLayout(tab);
    row->addWidget(scrolled(m_formView->buildFrontPage(tab), tab));

    auto *viewColumn = new QVBoxLayout;
    auto *bar = new QHBoxLayout;
    m_rereadButton = viewButton(tab, bar, "SBSadeceOCR", tr("Tekrar &Oku"));
    m_rereadButton->setToolTip(tr("Ön ve arka yüzü yeniden okur"));
    QLineEdit *fileBox = m_formView->edit(Box::FrontImage);
    fileBox->setParent(tab);
    bar->addWidget(fileBox, 1);
    m_imageButtons.cropFront = viewButton(tab, bar, "SBKes", tr("K&es"));
    m_imageButtons.fit = viewButton(tab, bar, "SBZoom", tr("F&it"));
    m_imageButtons.turnFront = viewButton(tab, bar, "SBRotateOn", tr("Döndü&r"));
    viewColumn->addLayout(bar);
    m_frontView = new ImageView(tab);
    m_frontView->setObjectName(QStringLiteral("IMAGE_ON"));
    viewColumn->addWidget(m_frontView, 1);
    row->addLayout(viewColumn, 1);
    return tab;
}

QWidget *TFKimlikTara2::buildBackTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("TAB_ARKAYUZ"));
    auto *row = new QHBoxLayout(tab);
    row->addWidget(scrolled(m_formView->buildBackPage(tab), tab));

    auto *viewColumn = new QVBoxLayout;
    auto *bar = new QHBoxLayout;
    QLineEdit *fileBox = m_formView->edit(Box::BackImage);
    fileBox->setParent(tab);
    bar->addWidget(fileBox, 1);
    m_imageButtons.cropBack = viewButton(tab, bar, "SBArkaKes", tr("K&es"));
    m_imageButtons.turnBack = viewButton(tab, bar, "SBRotate", tr("Döndü&r"));
    viewColumn->addLayout(bar);
    m_backView = new ImageView(tab);
    m_backView->setObjectName(QStringLiteral("IMAGE_ARKA"));
    viewColumn->addWidget(m_backView, 1);
    row->addLayout(viewColumn, 1);
    return tab;
}

QWidget *TFKimlikTara2::buildDebugTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabKontrol"));
    auto *layout = new QVBoxLayout(tab);
    auto *sub = new QTabWidget(tab);

    auto *words = new QWidget;
    auto *wordsLayout = new QHBoxLayout(words);
    m_wordListing = new QPlainTextEdit(words);
    m_wordListing->setObjectName(QStringLiteral("Memo1"));
    m_wordListing->setReadOnly(true);
    auto *side = new QVBoxLayout;
    QLineEdit *sink = m_formView->edit(Box::Sink);
    sink->setParent(words);
    sink->hide(); // a sink for fields the form does not keep
    side->addWidget(sink);
    m_workView = new ImageView(words);
    m_workView->setObjectName(QStringLiteral("IMAGE_TEMP"));
    side->addWidget(m_workView, 1);
    wordsLayout->addWidget(m_wordListing, 1);
    wordsLayout->addLayout(side, 1);
    sub->addTab(words, tr("Kelimeler"));

    m_plainText = new QPlainTextEdit;
    m_plainText->setObjectName(QStringLiteral("MPtext"));
    m_plainText->setReadOnly(true);
    sub->addTab(m_plainText, QStringLiteral("Plain Text"));
    layout->addWidget(sub);
    return tab;
}

QWidget *TFKimlikTara2::buildOriginalTab()
{
    auto *tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabOrj"));
    auto *row = new QHBoxLayout(tab);
    m_mappingList = new QTableWidget(0, 2, tab);
    m_mappingList->setObjectName(QStringLiteral("VLE"));
    m_mappingList->setHorizontalHeaderLabels({tr("Aktarılacak  Bilgi"), tr("Aktarılacak  Yer")});
    m_mappingList->horizontalHeader()->setStretchLastSection(true);
    m_mappingList->verticalHeader()->hide();
    row->addWidget(m_mappingList, 1);
    m_originalView = new ImageView(tab);
    m_originalView->setObjectName(QStringLiteral("IMAGE_ORJINAL"));
    row->addWidget(m_originalView, 1);
    return tab;
}

QWidget *TFKimlikTara2::buildListBar()
{
    auto *bar = new QFrame;
    bar->setObjectName(QStringLiteral("PKimlikListesi"));
    bar->setFrameShape(QFrame::StyledPanel);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 1, 6, 1);
    m_panelToggle = new QToolButton(bar);
    m_panelToggle->setObjectName(QStringLiteral("SBAcKapa"));
    m_panelToggle->setText(QStringLiteral("^ "));
    m_panelToggle->setToolTip(tr("Tarama bölümünü gizler veya gösterir"));
    connect(m_panelToggle, &QToolButton::clicked, this, &TFKimlikTara2::SBAcKapaClick);
    row->addWidget(m_panelToggle);
    auto *title = new QLabel(tr("Kimlik Listesi"), bar);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    row->addWidget(title);
    row->addStretch();
    m_colouredRows = new QCheckBox(tr("Aktarılacaklar Renkli"), bar);
    m_colouredRows->setObjectName(QStringLiteral("CBRenkli"));
    m_colouredRows->setChecked(true);
    row->addWidget(m_colouredRows);
    return bar;
}

AppContext TFKimlikTara2::context()
{
    return m_session.context();
}

void TFKimlikTara2::wireSession()
{
    // The session keeps the page in front; the tabs only show it.
    connect(m_pages, &QTabWidget::currentChanged, this, [this] {
        const QWidget *page = m_pages->currentWidget();
        m_session.setPage(page == m_frontTab  ? ReadingSession::Page::Front
                          : page == m_backTab ? ReadingSession::Page::Back
                                              : ReadingSession::Page::Other);
    });
    ReadingView &view = m_session.view();
    view.fromFile = [this] { return fromFile(); };
    view.saveOnly = [this] { return saveOnly(); };
    view.accurate = [this] { return accurateReading(); };
    view.showPage = [this](bool front) {
        m_pages->setCurrentWidget(front ? m_frontTab : m_backTab);
    };
    view.cleared = [this] { m_unsaved = false; }; // nothing left to lose
}

void TFKimlikTara2::wireReadRunner()
{
    m_session.readThrough(m_readRunner);
    m_pendingTimer = new QTimer(this);
    m_pendingTimer->setSingleShot(true);
    m_pendingTimer->setInterval(250);
    connect(m_pendingTimer, &QTimer::timeout, this, &TFKimlikTara2::runPendingReads);
    connect(&m_readRunner, &ReadRunner::readStarted, this, [this] { lockForRead(true); });
    connect(&m_readRunner, &ReadRunner::readProgress, this,
            [this](ReadRunner::Phase phase, qint64) { showReadProgress(phase); });
    connect(&m_readRunner, &ReadRunner::readEnded, this, [this](bool abandoned) {
        if (m_toldEngineWait)
            showStatus(m_statusBeforeWait); // the read's own words again
        lockForRead(false);
        if (!abandoned)
            return;
        showStatus(tr("Okuma iptal edildi ; hiçbir şey kaydedilmedi."));
        // The keys work at once for the next scan, as after a read.
        focusFirstBox();
    });
}

void TFKimlikTara2::lockForRead(bool locked)
{
    // The form stays readable but takes no typing: the read writes it when
    // the engine is done. Nothing may load another record, switch the page
    // (it decides the side) or start a second read meanwhile.
    m_formView->setReadOnly(locked);
    m_toldEngineWait = false;
    if (!locked) {
        m_readLock.unlock();
        if (QApplication::overrideCursor())
            QApplication::changeOverrideCursor(Qt::WaitCursor);
        return;
    }
    QList<QWidget *> widgets = {m_scanButton,
                                m_saveButton,
                                m_sendButton,
                                m_clearButton,
                                m_rereadButton,
                                m_fromFileCheck,
                                m_saveOnlyCheck,
                                m_defineModeCheck,
                                m_accurateCheck,
                                m_pages->tabBar(),
                                m_listArea->parentWidget()};
    for (QAbstractButton *button :
         {m_imageButtons.cropFront, m_imageButtons.cropBack, m_imageButtons.fit,
          m_imageButtons.turnFront, m_imageButtons.turnBack})
        widgets.append(button);
    m_readLock.lock(widgets, {m_menu->menuAction(), m_frontPageAction, m_backPageAction});
    // The window answers: an arrow with the busy sign, not the hourglass alone.
    if (QApplication::overrideCursor())
        QApplication::changeOverrideCursor(Qt::BusyCursor);
}

void TFKimlikTara2::showReadProgress(ReadRunner::Phase phase)
{
    // A read that comes before the engine has loaded waits for it, and says so.
    if (phase == ReadRunner::Phase::WaitingForEngine && !m_toldEngineWait) {
        m_toldEngineWait = true;
        m_statusBeforeWait = m_status->text();
        showStatus(tr("OCR motoru yükleniyor ; okuma, motor hazır olunca başlayacak ..."));
    } else if (phase == ReadRunner::Phase::Reading && m_toldEngineWait) {
        m_toldEngineWait = false;
        showStatus(m_statusBeforeWait);
    }
}

void TFKimlikTara2::runCreationSteps()
{
    // Steps that belong to other subsystems (database, mapping list, engine,
    // field tables) are added by them through the composition in main().
    m_values = AppValues::readAtCreation(m_clock);
    m_session.setResolution(m_values.defaultResolution);
    images().blank(ImageSet::Slot::Front);
    images().blank(ImageSet::Slot::Back);
    applyWindowSize();
    applyPageVisibility(true);
}

void TFKimlikTara2::applyWindowSize()
{
    // The defaults are the current outer size; a value that is no integer keeps it.
    const QSize outer = frameGeometry().size();
    const int width = Settings::number(Setting::WindowWidth, outer.width());
    const int height = Settings::number(Setting::WindowHeight, outer.height());
    const QSize frame = outer - size();
    resize(width - frame.width(), height - frame.height());
}

void TFKimlikTara2::applyPageVisibility(bool includingOriginal)
{
    const bool debug = Settings::flag(Setting::DebugPage);
    // A hidden page is also disabled: Ctrl+Tab passes over disabled pages only.
    m_pages->setTabVisible(m_pages->indexOf(m_debugTab), debug);
    m_pages->setTabEnabled(m_pages->indexOf(m_debugTab), debug);
    if (!includingOriginal)
        return; // shown or hidden only at start
    const bool original = Settings::flag(Setting::OriginalPage);
    m_pages->setTabVisible(m_pages->indexOf(m_originalTab), original);
    m_pages->setTabEnabled(m_pages->indexOf(m_originalTab), original);
}

void TFKimlikTara2::rereadSettings()
{
    m_values.rereadAfterSettings();
    m_session.setResolution(m_values.defaultResolution);
    applyWindowSize();
    applyPageVisibility(false);
    showStatus(m_session.scannerStatusText());
}

void TFKimlikTara2::showImage(ImageSet::Slot slot)
{
    ImageView *views[] = {m_workView, m_originalView, m_frontView, m_backView};
    views[static_cast<int>(slot)]->setImage(images().image(slot));
}

void TFKimlikTara2::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // Once the window has been painted, so that questions appear over it.
    QTimer::singleShot(0, this, &TFKimlikTara2::firstShowing);
}

void TFKimlikTara2::firstShowing()
{
    const bool placed = m_divider->restore();
    for (const auto &step : std::as_const(m_firstShowingSteps))
        step();
    if (!placed)
        giveListTenRows();
    showStatus(m_session.scannerStatusText());
    showPage(true);
    // An argument from the command line is read once the window is up.
    if (!m_arguments.isEmpty() && m_scanDriver && admitHandOff(m_arguments.first()).isEmpty())
        receiveHandOff(m_arguments.first());
}

void TFKimlikTara2::giveListTenRows()
{
    // The first start: the record list shows at least ten rows, the scan
    // panel keeps the rest (its boxes scroll when that is too little).
    QWidget *lower = m_divider->widget(1);
    const auto *list = lower->findChild<QTableView *>();
    if (!list)
        return;
    const int rows = 10 * list->verticalHeader()->defaultSectionSize();
    const int needed = lower->height() - list->viewport()->height() + rows + 2;
    const QList<int> sizes = m_divider->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    if (sizes.value(1) < needed && total > needed)
        m_divider->setSizes({total - needed, needed});
}

void TFKimlikTara2::showStatus(const QString &text)
{
    m_status->setText(text);
    m_status->repaint(); // the work that follows blocks this thread
}

QString TFKimlikTara2::admitHandOff(const QString &path)
{
    const QString problem = HandOffCheck::problem(path);
    if (!problem.isEmpty())
        showStatus(problem);
    return problem;
}

void TFKimlikTara2::receiveHandOff(const QString &path)
{
    m_pendingReads.append(path);
    m_pendingTimer->start(0);
}

void TFKimlikTara2::runPendingReads()
{
    if (m_pendingReads.isEmpty())
        return;
    // Never nested in a read or under a dialog (a question of the read, the
    // settings): the hand-off waits its turn.
    if (m_session.isRunning() || m_readRunner.isReading() || QApplication::activeModalWidget()) {
        m_pendingTimer->start(250);
        return;
    }
    const QString path = m_pendingReads.takeFirst();
    if (!m_pendingReads.isEmpty())
        m_pendingTimer->start(0);
    if (isMinimized())
        showNormal();
    // Also after a failed read: the clerk sees the window with its message.
    const auto toFront = qScopeGuard([this] {
        raise();
        activateWindow();
    });
    // The file may have gone since it was handed over.
    if (!admitHandOff(path).isEmpty() || !m_scanDriver)
        return;
    m_scanDriver(path);
}

void TFKimlikTara2::setScanDriver(std::function<void(const QString &)> driver)
{
    m_scanDriver = std::move(driver);
}

void TFKimlikTara2::addClosingStep(std::function<void()> step)
{
    m_closingSteps.append(std::move(step));
}

void TFKimlikTara2::addFirstShowingStep(std::function<void()> step)
{
    m_firstShowingSteps.append(std::move(step));
}

void TFKimlikTara2::closeEvent(QCloseEvent *event)
{
    if (m_readRunner.isReading()) {
        showStatus(tr("Okuma sürüyor ; kapatmadan önce bitmesini bekleyin ya da "
                      "Vazgeç'e basın."));
        event->ignore();
        return;
    }
    // "Hayır" is the default: a stray Enter or a key typed into the question
    // must not end the program.
    const QString question = tr("Program kapatılacak ; Emin misiniz ?");
    const QString unsaved = tr("Formdaki değişiklikler kaydedilmedi ! ");
    if (!m_prompts.askYesNoDefaultNo(m_unsaved ? unsaved + question : question)) {
        event->ignore();
        return;
    }
    // An abandoned read may still be in the engine: it must end before the
    // engine is unloaded.
    m_readRunner.waitForIdle();
    for (const auto &step : std::as_const(m_closingSteps))
        step();
    event->accept();
}

void TFKimlikTara2::BilgileriTemizle1Click()
{
    m_session.clear();
}

void TFKimlikTara2::Temizle()
{
    // Typing not yet saved is asked about as closing asks, "Hayır" the default.
    if (m_unsaved && !m_prompts.askYesNoDefaultNo(
                         tr("Formdaki değişiklikler kaydedilmedi ! Form temizlensin mi ?")))
        return;
    m_session.startNewGuest();
}

void TFKimlikTara2::focusFirstBox()
{
    // The first marked box the clerk can see, on its page; with none, the
    // front page's "Soyadı", where checking a guest begins.
    QString name = Box::Surname;
    for (const QString &marked : form().doubtfulBoxes()) {
        const QLineEdit *edit = m_formView->edit(marked);
        if (edit && !edit->isHidden() && edit->focusPolicy() != Qt::NoFocus &&
            form().page(marked) != IdentityForm::Page::Debug) {
            name = marked;
            break;
        }
    }
    showPage(form().page(name) != IdentityForm::Page::Back);
    QLineEdit *first = m_formView->edit(name);
    activateWindow();
    first->setFocus(Qt::OtherFocusReason);
    first->selectAll();
}

bool TFKimlikTara2::fromFile() const
{
    return m_fromFileCheck->isChecked();
}

bool TFKimlikTara2::saveOnly() const
{
    return m_saveOnlyCheck->isChecked();
}

bool TFKimlikTara2::accurateReading() const
{
    return m_accurateCheck->isChecked();
}

bool TFKimlikTara2::isFrontPageActive() const
{
    return m_pages->currentWidget() == m_frontTab;
}

bool TFKimlikTara2::isBackPageActive() const
{
    return m_pages->currentWidget() == m_backTab;
}

QString TFKimlikTara2::currentPageTitle() const
{
    return m_pages->tabText(m_pages->currentIndex());
}

ImageView &TFKimlikTara2::view(ImageSet::Slot side)
{
    return side == ImageSet::Slot::Back ? *m_backView : *m_frontView;
}

void TFKimlikTara2::showPlainText(const QString &text)
{
    m_plainText->setPlainText(text);
}

void TFKimlikTara2::showWordListing(const QString &text)
{
    m_wordListing->setPlainText(text);
}

void TFKimlikTara2::placeRecordList(QWidget *list)
{
    m_listArea->addWidget(list);
}

QAbstractButton *TFKimlikTara2::commandButton(Command command) const
{
    switch (command) {
    case Command::Scan:
        return m_scanButton;
    case Command::Save:
        return m_saveButton;
    case Command::Send:
        return m_sendButton;
    case Command::Reread:
        return m_rereadButton;
    case Command::CropFront:
        return m_imageButtons.cropFront;
    case Command::CropBack:
        return m_imageButtons.cropBack;
    case Command::FitImages:
        return m_imageButtons.fit;
    case Command::TurnFront:
        return m_imageButtons.turnFront;
    case Command::TurnBack:
        return m_imageButtons.turnBack;
    default:
        return nullptr; // an item of the menu "Tanımlamalar"
    }
}

QAction *TFKimlikTara2::menuItem(Command command) const
{
    switch (command) {
    case Command::DefineSendForm:
        return m_menuItems.defineSendForm;
    case Command::ScannerSettings:
        return m_menuItems.scannerSettings;
    case Command::HotelConnection:
        return m_menuItems.hotelConnection;
    case Command::FormSheets:
        return m_menuItems.formSheets;
    case Command::PdfGuide:
        return m_menuItems.pdfGuide;
    case Command::OnlineGuide:
        return m_menuItems.onlineGuide;
    case Command::TrainingFilm:
        return m_menuItems.trainingFilm;
    case Command::UpdateNotes:
        return m_menuItems.updateNotes;
    case Command::RepairDeleted:
        return m_menuItems.repairDeleted;
    case Command::ContactUs:
        return m_menuItems.contactUs;
    case Command::OnlineSupport:
        return m_menuItems.onlineSupport;
    case Command::Feedback:
        return m_menuItems.feedback;
    default:
        return nullptr; // a button
    }
}

void TFKimlikTara2::onCommand(Command command, std::function<void()> work)
{
    // The keys of the menu "Belge" click the button, so wiring the button
    // wires its keys too.
    if (QAbstractButton *button = commandButton(command)) {
        button->setEnabled(true);
        connect(button, &QAbstractButton::clicked, this, [work = std::move(work)] { work(); });
        return;
    }
    QAction *item = menuItem(command);
    item->setEnabled(true);
    connect(item, &QAction::triggered, this, [work = std::move(work)] { work(); });
}

void TFKimlikTara2::setCommandHint(Command command, const QString &hint)
{
    if (QAbstractButton *button = commandButton(command))
        button->setToolTip(hint);
    else
        menuItem(command)->setToolTip(hint);
}

QCheckBox *TFKimlikTara2::switchBox(Switch which) const
{
    switch (which) {
    case Switch::SaveOnly:
        return m_saveOnlyCheck;
    case Switch::DefineMode:
        return m_defineModeCheck;
    case Switch::AccurateReading:
        return m_accurateCheck;
    case Switch::ColouredRows:
        return m_colouredRows;
    }
    return nullptr;
}

bool TFKimlikTara2::isOn(Switch which) const
{
    return switchBox(which)->isChecked();
}

void TFKimlikTara2::onSwitchClicked(Switch which, std::function<void(bool)> changed)
{
    connect(switchBox(which), &QCheckBox::clicked, this, std::move(changed));
}

void TFKimlikTara2::onSwitchToggled(Switch which, std::function<void(bool)> changed)
{
    connect(switchBox(which), &QCheckBox::toggled, this, std::move(changed));
}

void TFKimlikTara2::showPage(bool front)
{
    m_session.showPage(front);
}

void TFKimlikTara2::setFormSaved()
{
    m_unsaved = false;
}

void TFKimlikTara2::SBAcKapaClick()
{
    m_panel->setVisible(!m_panel->isVisible());
    m_panelToggle->setText(m_panel->isVisible() ? QStringLiteral("^") : QStringLiteral("v"));
}
