#pragma once

#include <QWidget>

#include <functional>

class IdentityStore;
class RecordGrid;
class RecordSearchPanel;
class DeskWindow;

/// The record list in the main window: search bar and grid below the "Kimlik
/// Listesi" bar, the "&Kaydet" button, the "Silinenleri Düzelt" menu item,
/// the "Aktarılacaklar Renkli" box and the first-showing steps of the store
/// (daily backup, reset, opening the list with the schema upgrade).
class RecordListPanel : public QWidget
{
    Q_OBJECT

public:
    RecordListPanel(DeskWindow &window, IdentityStore &store);
    /// Builds the panel into the window and wires the window's controls.
    static RecordListPanel *install(DeskWindow &window, IdentityStore &store);

    /// "Kaydı Seç": the current row into the form, with its images.
    void SBGosterClick();
    /// "&Kaydet".
    void SBKaydetClick();
    /// "Kalıcı Olarak Sil": the current record, its images and leftover
    /// working files removed for good, after the clerk's Yes.
    void forgetCurrent();

private:
    void wireWindow();
    void firstShowing();

    DeskWindow &m_window;
    IdentityStore &m_store;
    RecordSearchPanel *m_search = nullptr;
    RecordGrid *m_grid = nullptr;
};
