#pragma once

#include "core/AppContext.h"
#include "core/AppValues.h"
#include "core/IdentityForm.h"
#include "core/ImageSet.h"
#include "app/ui/ReadLock.h"
#include "session/ReadRunner.h"
#include "session/ReadingSession.h"
#include "core/StatusSink.h"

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
class TFKimlikTara2 : public QMainWindow, public StatusSink
{
    Q_OBJECT

public:
    TFKimlikTara2(UserPrompts &prompts, const Clock &clock, const QStringList &arguments,
                  QWidget *parent = nullptr);
    ~TFKimlikTara2() override;

    // StatusSink
    void showStatus(const QString &text) override;

    /// The guest's document at the desk and the way it is read.
    ReadingSession &session() { return m_session; }
    IdentityForm &form() { return m_session.form(); }
    /// The document's images; the views show them.
    ImageSet &images() { return m_session.images(); }
    AppValues &values() { return m_values; }
    AppContext context();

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

    /// Runs the scan driver with a path (empty: scan or choose a file).
    /// Subsystems that scan and read register themselves here.
    void setScanDriver(std::function<void(const QString &)> driver);

    /// Work to do once the closing is confirmed (unloading the engine, ...).
    void addClosingStep(std::function<void()> step);
    /// Work to do when the window first shows, in the order added, before the
    /// scanner status text (the daily backup, opening the record list, ...).
    void addFirstShowingStep(std::function<void()> step);

    /// Reads again what the settings dialog may have changed and shows the
    /// scanner status (other values take effect at the next start).
    void rereadSettings();

    /// Clearing the form: empties the form, the two views and the status line.
    void BilgileriTemizle1Click();
    /// The "&Temizle" button: clear, front page, scanner status.
    void Temizle();
    /// The "^" button of "Kimlik Listesi": hides or shows the scan panel so
    /// that the record list can take the window.
    void SBAcKapaClick();

    /// After a read: the page of the first marked box and the keyboard focus
    /// on it; with no mark, the front page's "Soyadı".
    void focusFirstBox();
    /// The form now matches a stored record (saved or loaded).
    void setFormSaved();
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
    const MenuItems &menuItems() const { return m_menuItems; }
    /// The buttons over the images, disabled until the image tools wire them.
    struct ImageButtons {
        QAbstractButton *cropFront = nullptr; // "Kes" on the front page
        QAbstractButton *cropBack = nullptr;  // "Kes" on the back page
        QAbstractButton *fit = nullptr;       // "Fit"
        QAbstractButton *turnFront = nullptr; // "Döndür" on the front page
        QAbstractButton *turnBack = nullptr;  // "Döndür" on the back page
    };
    const ImageButtons &imageButtons() const { return m_imageButtons; }
    /// The toolbar's commands the subsystems wire ("&Tara", "&Kaydet",
    /// "&Aktar") and "Tekrar Oku" over the front image.
    QToolButton *scanButton() const { return m_scanButton; }
    QToolButton *saveButton() const { return m_saveButton; }
    QToolButton *sendButton() const { return m_sendButton; }
    QAbstractButton *rereadButton() const { return m_rereadButton; }
    /// The toolbar's switches: "Sadece Kaydet", "Tanıtma Aktif", "Hassas Oku".
    QCheckBox *saveOnlyCheck() const { return m_saveOnlyCheck; }
    QCheckBox *defineModeCheck() const { return m_defineModeCheck; }
    QCheckBox *accurateCheck() const { return m_accurateCheck; }
    /// "Aktarılacaklar Renkli" on the record list's bar.
    QCheckBox *colouredRowsCheck() const { return m_colouredRows; }
    /// The mapping list on the page "Orjinal".
    QTableWidget *mappingList() const { return m_mappingList; }

    /// "Dosyadan Seç": "&Tara" opens an image file instead of scanning.
    bool fromFile() const;
    /// "Sadece Kaydet": a scan is archived and saved without reading it.
    bool saveOnly() const;
    /// "Hassas Oku": the accurate reading profile is used.
    bool accurateReading() const;
    /// The page shown is the front page, where a new document's first side goes.
    bool isFrontPageActive() const;
    bool isBackPageActive() const;
    /// Shows the front page or the back page.
    void showPage(bool front);

    /// The container below the "Kimlik Listesi" bar where the record list lives.
    QVBoxLayout *recordListArea() { return m_listArea; }
    QTabWidget *pages() { return m_pages; }
    ImageView *frontView() { return m_frontView; }
    ImageView *backView() { return m_backView; }
    /// The Debug page: the word listing "Memo1" and the plain text "MPtext".
    QPlainTextEdit *wordListing() { return m_wordListing; }
    QPlainTextEdit *plainTextView() { return m_plainText; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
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
