#pragma once

#include "AppContext.h"
#include "AppValues.h"
#include "IdentityForm.h"
#include "ImageSet.h"
#include "StatusSink.h"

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
class QToolButton;
class QVBoxLayout;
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

    IdentityForm &form() { return m_form; }
    /// The document's images; the views show them.
    ImageSet &images() { return m_images; }
    AppValues &values() { return m_values; }
    AppContext context();

    /// Runs one hand-off from a second start: restore, scan or read, come to front.
    void receiveHandOff(const QString &path);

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

    /// Empties the form, the two views and the status line.
    void BilgileriTemizle1Click();
    /// The "&Temizle" button: clear, front page, scanner status.
    void Temizle();
    /// Hides or shows the scan panel so that the record list can take the window.
    void SBAcKapaClick();

    /// After a read: the keyboard focus on the first box to check of the
    /// page shown ("Soyadı" on the front page).
    void focusFirstBox();
    /// The form now matches a stored record (saved or loaded).
    void setFormSaved();
    /// The form holds changes that no save has kept yet.
    bool hasUnsavedChanges() const { return m_unsaved; }
    /// The keyboard commands of the toolbar and the image bar, in the menu
    /// "Belge" with their keys: F2, Ctrl+S, Ctrl+Enter, Ctrl+N, F5.
    QAction *scanAction() const { return m_scanAction; }
    QAction *saveAction() const { return m_saveAction; }
    QAction *sendAction() const { return m_sendAction; }
    QAction *clearAction() const { return m_clearAction; }
    QAction *rereadAction() const { return m_rereadAction; }
    QAction *quitAction() const { return m_quitAction; }
    /// The divider between the scan panel and the record list.
    PanelDivider *divider() const { return m_divider; }

    /// The container below the "Kimlik Listesi" bar where the record list lives.
    QVBoxLayout *recordListArea() { return m_listArea; }
    QTabWidget *pages() { return m_pages; }
    ImageView *frontView() { return m_frontView; }
    ImageView *backView() { return m_backView; }
    QMenu *definitionsMenu() { return m_menu; }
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

    UserPrompts &m_prompts;
    const Clock &m_clock;
    QStringList m_arguments;
    IdentityForm m_form;
    ImageSet m_images;
    AppValues m_values;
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
    QWidget *m_debugTab = nullptr;
    QWidget *m_originalTab = nullptr;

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
};
