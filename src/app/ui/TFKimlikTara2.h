#pragma once

#include "core/AppContext.h"
#include "core/AppValues.h"
#include "core/IdentityForm.h"
#include "core/ImageSet.h"
#include "app/ui/DeskWindow.h"
#include "app/ui/ReadLock.h"
#include "session/ReadRunner.h"
#include "session/ReadingSession.h"

#include <QMainWindow>

#include <functional>

class Clock;
class IdentityFormView;
class ImageView;
class QAbstractButton;
class QAction;
class PanelDivider;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QTableWidget;
class QTimer;
class QToolButton;
class QVBoxLayout;
class ReadBusyBar;
class UserPrompts;

/// The main window: the identity form with the scanned images beside it, the
/// status line and, below, the record list. It owns everything that lives as
/// long as the program; its handlers stay thin over the subsystems' logic.
/// The subsystems wire themselves through `DeskWindow`, never its widgets.
class TFKimlikTara2 : public QMainWindow, public DeskWindow
{
    Q_OBJECT

public:
    TFKimlikTara2(UserPrompts &prompts, const Clock &clock, const QStringList &arguments,
                  QWidget *parent = nullptr);
    ~TFKimlikTara2() override;

    // StatusSink
    void showStatus(const QString &text) override;

    // DeskWindow
    QWidget &widget() override { return *this; }
    /// The guest's document at the desk and the way it is read.
    ReadingSession &session() override { return m_session; }
    IdentityForm &form() override { return m_session.form(); }
    /// The document's images; the views show them.
    ImageSet &images() override { return m_session.images(); }
    AppValues &values() override { return m_values; }
    AppContext context() override;
    void onCommand(Command command, std::function<void()> work) override;
    void setCommandHint(Command command, const QString &hint) override;
    bool isOn(Switch which) const override;
    void onSwitchClicked(Switch which, std::function<void(bool)> changed) override;
    void onSwitchToggled(Switch which, std::function<void(bool)> changed) override;
    void setScanDriver(std::function<void(const QString &)> driver) override;
    void addClosingStep(std::function<void()> step) override;
    void addFirstShowingStep(std::function<void()> step) override;
    void rereadSettings() override;
    void clearForm() override { BilgileriTemizle1Click(); }
    void setFormSaved() override;
    void focusFirstBox() override;
    bool isFrontPageActive() const override;
    bool isBackPageActive() const override;
    QString currentPageTitle() const override;
    ImageView &view(ImageSet::Slot side) override;
    QTableWidget &mappingList() override { return *m_mappingList; }
    void showPlainText(const QString &text) override;
    void showWordListing(const QString &text) override;
    void placeRecordList(QWidget *list) override;

    /// Why a hand-off's path cannot be read, shown on the status line; an
    /// empty text when it can (or when it is empty: a scan).
    QString admitHandOff(const QString &path);
    /// Takes one hand-off from a second start into the queue of reads; each
    /// runs (restore, scan or read, come to front) once no read and no
    /// dialog is under way.
    void receiveHandOff(const QString &path);
    /// The reads handed over and not yet begun.
    const QStringList &pendingReads() const { return m_pendingReads; }

    /// The worker the engine reads on, and the bar that shows a read under way.
    ReadRunner &readRunner() { return m_readRunner; }
    ReadBusyBar *busyBar() const { return m_busyBar; }

    /// Clearing the form: empties the form, the two views and the status line.
    void BilgileriTemizle1Click();
    /// The "&Temizle" button: clear, front page, scanner status.
    void Temizle();
    /// The "^" button of "Kimlik Listesi": hides or shows the scan panel so
    /// that the record list can take the window.
    void SBAcKapaClick();

    /// The keyboard commands of the toolbar and the image bar, in the menu
    /// "Belge" with their keys: F2, Ctrl+S, Ctrl+Enter, Ctrl+N, F5.
    QAction *scanAction() const { return m_scanAction; }
    QAction *saveAction() const { return m_saveAction; }
    QAction *sendAction() const { return m_sendAction; }
    QAction *clearAction() const { return m_clearAction; }
    QAction *rereadAction() const { return m_rereadAction; }
    QAction *quitAction() const { return m_quitAction; }
    /// "Ön Yüz" (Ctrl+1) and "Arka Yüz" (Ctrl+2) in the menu "Belge".
    QAction *frontPageAction() const { return m_frontPageAction; }
    QAction *backPageAction() const { return m_backPageAction; }
    /// The divider between the scan panel and the record list.
    PanelDivider *divider() const { return m_divider; }

    /// "Dosyadan Seç": "&Tara" opens an image file instead of scanning.
    bool fromFile() const;
    /// "Sadece Kaydet": a scan is archived and saved without reading it.
    bool saveOnly() const;
    /// "Hassas Oku": the accurate reading profile is used.
    bool accurateReading() const;
    /// Shows the front page or the back page.
    void showPage(bool front);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    /// The items of the menu "Tanımlamalar"; each stays disabled until the
    /// subsystem that owns it wires it.
    struct MenuItems {
        QAction *defineSendForm = nullptr;  // "Gönderilecek Formu Tanımla"
        QAction *scannerSettings = nullptr; // "Scanner Seçimi ve Ayarlar"
        QAction *hotelConnection = nullptr; // "Otel Veritabanı Bağlantı Ayarı"
        QAction *formSheets = nullptr;      // "Kimlik Tanit"
        QAction *pdfGuide = nullptr;        // "PDF Klavuz "
        QAction *onlineGuide = nullptr;     // "Online Klavuz"
        QAction *trainingFilm = nullptr;    // "Eğitim Filmi"
        QAction *updateNotes = nullptr;     // "Son Güncellemeler"
        QAction *repairDeleted = nullptr;   // "Silinenleri Düzelt"
        QAction *contactUs = nullptr;       // "Bize Ulaşın"
        QAction *onlineSupport = nullptr;   // "Online Destek Alın"
        QAction *feedback = nullptr;        // "Bize düşüncelerinizi iletin ..."
    };
    /// The buttons over the images, disabled until the image tools wire them.
    struct ImageButtons {
        QAbstractButton *cropFront = nullptr; // "Kes" on the front page
        QAbstractButton *cropBack = nullptr;  // "Kes" on the back page
        QAbstractButton *fit = nullptr;       // "Fit"
        QAbstractButton *turnFront = nullptr; // "Döndür" on the front page
        QAbstractButton *turnBack = nullptr;  // "Döndür" on the back page
    };

    void buildMenus();
    void buildToolBar();
    void buildCommandMenu();
    void addPageKeys(QMenu *menu);
    void buildTabOrder();
    void fitToScreen();
    QWidget *buildFrontTab();
    QWidget *buildBackTab();
    QWidget *buildDebugTab();
    QWidget *buildOriginalTab();
    QWidget *buildListBar();
    void runCreationSteps();
    void applyWindowSize();
    void applyPageVisibility(bool includingOriginal);
    void showImage(ImageSet::Slot slot);
    void firstShowing();
    void giveListTenRows();
    void wireSession();
    void wireReadRunner();
    void lockForRead(bool locked);
    void showReadProgress(ReadRunner::Phase phase);
    void runPendingReads();
    QAbstractButton *commandButton(Command command) const;
    QAction *menuItem(Command command) const;
    QCheckBox *switchBox(Switch which) const;

    UserPrompts &m_prompts;
    const Clock &m_clock;
    QStringList m_arguments;
    AppValues m_values;
    ReadingSession m_session;
    IdentityFormView *m_formView = nullptr;

    QMenu *m_menu = nullptr;
    QLabel *m_status = nullptr;
    QWidget *m_panel = nullptr;
    QTabWidget *m_pages = nullptr;
    ImageView *m_frontView = nullptr;
    ImageView *m_backView = nullptr;
    ImageView *m_workView = nullptr;
    ImageView *m_originalView = nullptr;
    QPlainTextEdit *m_wordListing = nullptr;
    QPlainTextEdit *m_plainText = nullptr;
    QTableWidget *m_mappingList = nullptr;
    QToolButton *m_panelToggle = nullptr;
    QCheckBox *m_colouredRows = nullptr;
    QVBoxLayout *m_listArea = nullptr;
    QWidget *m_frontTab = nullptr;
    QWidget *m_backTab = nullptr;
    QWidget *m_debugTab = nullptr;
    QWidget *m_originalTab = nullptr;
    MenuItems m_menuItems;
    ImageButtons m_imageButtons;
    QCheckBox *m_fromFileCheck = nullptr;
    QCheckBox *m_saveOnlyCheck = nullptr;
    QCheckBox *m_defineModeCheck = nullptr;
    QCheckBox *m_accurateCheck = nullptr;

    std::function<void(const QString &)> m_scanDriver;
    QList<std::function<void()>> m_closingSteps;
    QList<std::function<void()>> m_firstShowingSteps;
    bool m_shownOnce = false;
    bool m_unsaved = false;

    PanelDivider *m_divider = nullptr;
    QToolButton *m_scanButton = nullptr;
    QToolButton *m_saveButton = nullptr;
    QToolButton *m_sendButton = nullptr;
    QToolButton *m_clearButton = nullptr;
    QAbstractButton *m_rereadButton = nullptr;
    QAction *m_scanAction = nullptr;
    QAction *m_saveAction = nullptr;
    QAction *m_sendAction = nullptr;
    QAction *m_clearAction = nullptr;
    QAction *m_rereadAction = nullptr;
    QAction *m_quitAction = nullptr;

    QAction *m_frontPageAction = nullptr;
    QAction *m_backPageAction = nullptr;
    ReadRunner m_readRunner; // gone first: waits for a read still running
    ReadBusyBar *m_busyBar = nullptr;
    ReadLock m_readLock;
    QStringList m_pendingReads;
    QTimer *m_pendingTimer = nullptr;
    QString m_statusBeforeWait;
    bool m_toldEngineWait = false;
};
