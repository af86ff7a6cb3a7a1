#pragma once

#include "core/AppContext.h"
#include "core/AppValues.h"
#include "core/IdentityForm.h"
#include "core/ImageSet.h"
#include "core/StatusSink.h"

#include <QString>

#include <functional>

class ImageView;
class QTableWidget;
class QWidget;
class ReadingSession;

/// What the subsystems' window wiring may do with the main window: hand a
/// command its work, follow a switch, show what they produce and reach the
/// reading session. The window's widgets stay its own, so a subsystem never
/// depends on how a command is laid out (a button, a menu item, both).
class DeskWindow : public StatusSink
{
public:
    /// The commands a subsystem brings to life; each stays disabled until
    /// its work is handed over with `onCommand`.
    enum class Command {
        Scan,           // "&Tara"
        Save,           // "&Kaydet"
        Send,           // "&Aktar"
        Reread,         // "Tekrar Oku"
        CropFront,      // "Kes" on the front page
        CropBack,       // "Kes" on the back page
        FitImages,      // "Fit"
        TurnFront,      // "Döndür" on the front page
        TurnBack,       // "Döndür" on the back page
        DefineSendForm, // "Gönderilecek Formu Tanımla"
        ScannerSettings,
        HotelConnection,
        FormSheets, // "Kimlik Tanit"
        PdfGuide,
        OnlineGuide,
        TrainingFilm,
        UpdateNotes,
        RepairDeleted, // "Silinenleri Düzelt"
        ContactUs,
        OnlineSupport,
        Feedback,
    };
    /// The clerk's switches the subsystems follow.
    enum class Switch {
        SaveOnly,        // "Sadece Kaydet"
        DefineMode,      // "Tanıtma Aktif"
        AccurateReading, // "Hassas Oku"
        ColouredRows,    // "Aktarılacaklar Renkli"
    };

    /// The window as a parent for dialogs and as the owner of connections.
    virtual QWidget &widget() = 0;

    virtual ReadingSession &session() = 0;
    virtual IdentityForm &form() = 0;
    virtual ImageSet &images() = 0;
    virtual AppValues &values() = 0;
    virtual AppContext context() = 0;

    /// Enables `command` and runs `work` each time the clerk gives it.
    virtual void onCommand(Command command, std::function<void()> work) = 0;
    /// The hint shown over the command's button.
    virtual void setCommandHint(Command command, const QString &hint) = 0;

    virtual bool isOn(Switch which) const = 0;
    /// `changed` runs when the clerk clicks the switch.
    virtual void onSwitchClicked(Switch which, std::function<void(bool)> changed) = 0;
    /// `changed` runs whenever the switch changes, also by the program.
    virtual void onSwitchToggled(Switch which, std::function<void(bool)> changed) = 0;

    /// Runs the scan driver with a path (empty: scan or choose a file).
    virtual void setScanDriver(std::function<void(const QString &)> driver) = 0;
    /// Work to do once the closing is confirmed (unloading the engine, ...).
    virtual void addClosingStep(std::function<void()> step) = 0;
    /// Work to do when the window first shows, in the order added.
    virtual void addFirstShowingStep(std::function<void()> step) = 0;
    /// Reads again what the settings dialog may have changed.
    virtual void rereadSettings() = 0;

    /// Empties the form, the images and the status line.
    virtual void clearForm() = 0;
    /// The form now matches a stored record (saved or loaded).
    virtual void setFormSaved() = 0;
    /// After a read: the page and the keyboard focus of the first marked box.
    virtual void focusFirstBox() = 0;

    virtual bool isFrontPageActive() const = 0;
    virtual bool isBackPageActive() const = 0;
    /// The title of the page shown.
    virtual QString currentPageTitle() const = 0;

    /// The view that shows one side of the document.
    virtual ImageView &view(ImageSet::Slot side) = 0;
    /// The mapping list on the page "Orjinal".
    virtual QTableWidget &mappingList() = 0;
    /// The Debug page's plain text and word listing.
    virtual void showPlainText(const QString &text) = 0;
    virtual void showWordListing(const QString &text) = 0;
    /// Puts the record list below the "Kimlik Listesi" bar.
    virtual void placeRecordList(QWidget *list) = 0;

protected:
    ~DeskWindow() override = default;
};
