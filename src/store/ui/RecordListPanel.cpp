#include "store/ui/RecordListPanel.h"

#include "core/Box.h"
#include "store/ArchiveFiles.h"
#include "app/ui/BusyCursor.h"
#include "store/DailyBackup.h"
#include "core/EException.h"
#include "store/GuestData.h"
#include "store/IdentityStore.h"
#include "store/PrivacyFolders.h"
#include "store/ui/RecordGrid.h"
#include "store/ui/RecordSearchPanel.h"
#include "store/RetentionPurge.h"
#include "app/ui/DeskWindow.h"
#include "session/ReadingSession.h"
#include "core/UserPrompts.h"

#include <QTimer>
#include <QVBoxLayout>

RecordListPanel::RecordListPanel(DeskWindow &window, IdentityStore &store)
    : QWidget(&window.widget()), m_window(window), m_store(store)
{
    setObjectName(QStringLiteral("PKimlikListesiAlani"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    m_search = new RecordSearchPanel(store.list(), window.values().dateSeparator, this);
    m_grid = new RecordGrid(store.list(), this);
    column->addWidget(m_search);
    column->addWidget(m_grid, 1);

    RecordList &list = store.list();
    connect(m_search, &RecordSearchPanel::searchRequested, this, [this] {
        RunShowingError(m_window.context().prompts, [this] { m_store.list().open(); });
    });
    // "Kriter Sil" lists again at once: a list that no longer matches the
    // boxes it shows would pass for today's records.
    connect(m_search, &RecordSearchPanel::clearRequested, this, [this] {
        m_store.list().resetCriteria();
        RunShowingError(m_window.context().prompts, [this] { m_store.list().open(); });
    });
    connect(m_search, &RecordSearchPanel::showRequested, this, &RecordListPanel::SBGosterClick);
    connect(m_grid, &RecordGrid::showRequested, this, &RecordListPanel::SBGosterClick);
    connect(m_grid, &RecordGrid::forgetRequested, this, &RecordListPanel::forgetCurrent);
    connect(m_search, &RecordSearchPanel::deleteRequested, this, [this] {
        RunShowingError(m_window.context().prompts, [this] {
            const QString done = m_store.list().toggleDeleted(m_window.context().prompts);
            if (!done.isEmpty())
                m_window.showStatus(done);
        });
    });
    connect(&store, &IdentityStore::recordLoaded, this,
            [this] { m_window.session().takeStoredImages(); });
    connect(&list, &RecordList::opened, this, [this] {
        if (m_store.list().truncated())
            m_window.showStatus(tr("Çok fazla kayıt bulundu; listede en yeni %1 kayıt "
                                   "gösteriliyor. Aramayı daraltın.")
                                    .arg(RecordList::RowLimit));
    });
}

RecordListPanel *RecordListPanel::install(DeskWindow &window, IdentityStore &store)
{
    auto *panel = new RecordListPanel(window, store);
    window.placeRecordList(panel);
    panel->wireWindow();
    window.addFirstShowingStep([panel] { panel->firstShowing(); });
    return panel;
}

void RecordListPanel::wireWindow()
{
    // What the store holds is no longer at risk when the program closes.
    DeskWindow *window = &m_window;
    connect(&m_store, &IdentityStore::saved, this, [window] { window->setFormSaved(); });
    connect(&m_store, &IdentityStore::recordLoaded, this, [window] { window->setFormSaved(); });
    m_window.onCommand(DeskWindow::Command::Save, [this] { SBKaydetClick(); });
    m_window.onCommand(DeskWindow::Command::RepairDeleted, [this] {
        RunShowingError(m_window.context().prompts, [this] { m_store.list().repairDeleted(); });
    });
    using Switch = DeskWindow::Switch;
    RecordList *list = &m_store.list();
    list->setColourPending(m_window.isOn(Switch::ColouredRows));
    m_window.onSwitchToggled(Switch::ColouredRows, [list](bool on) { list->setColourPending(on); });
}

void RecordListPanel::firstShowing()
{
    DailyBackup::removeLeftovers();
    if (DailyBackup::enabledAtStart()) {
        try {
            AppContext context = m_window.context();
            DailyBackup backup(m_store.database(), context.prompts, context.status, context.clock);
            backup.setBusyIndicator(
                [](bool busy) { busy ? BusyCursor::show() : BusyCursor::clear(); });
            backup.run();
        } catch (const EException &) {
            // A failing backup must not keep the desk from starting.
        }
    }
    QStringList notices{RetentionPurge::runAtStart(m_store.database(), m_window.context().clock)};
    notices.append(PrivacyFolders::warning(m_store.database(), m_window.values()));
    notices.removeAll(QString());
    m_store.list().resetCriteria();
    RunShowingError(m_window.context().prompts, [this] { m_store.openListWithUpgrade(); });
    // After the window's own first status (the scanner), so that it is seen.
    if (!notices.isEmpty())
        QTimer::singleShot(0, this, [this, text = notices.join(QStringLiteral(" — "))] {
            m_window.showStatus(text);
        });
}

void RecordListPanel::forgetCurrent()
{
    RecordList &list = m_store.list();
    const std::optional<qint64> id = list.currentId();
    if (!list.isOpen() || !id)
        return;
    const QString question = list.value(list.currentRow(), QStringLiteral("ADI")).toString() +
                             QLatin1Char(' ') +
                             list.value(list.currentRow(), QStringLiteral("SOYADI")).toString() +
                             tr(" Ait %1ID Nolu Kimlik Kaydı, resimleriyle birlikte kalıcı olarak "
                                "silinecek; bu geri alınamaz. Onaylıyor musunuz ?")
                                 .arg(*id);
    if (!m_window.context().prompts.askYesNoDefaultNo(question))
        return;
    RunShowingError(m_window.context().prompts, [this, id] {
        GuestData guests(m_store.database(), ArchiveFiles::ofThisDesk(),
                         m_window.values().tempFolder);
        guests.setEngineLog(m_window.values().engineLogFile);
        const ForgetReport report = guests.forget(*id);
        // The form must not save the erased guest again.
        if (m_window.form().text(Box::RecordId) == QString::number(*id))
            m_window.clearForm();
        m_store.list().open();
        m_window.showStatus(report.statusText());
    });
}

void RecordListPanel::SBKaydetClick()
{
    RunShowingError(m_window.context().prompts, [this] { m_store.saveForm(); });
}

void RecordListPanel::SBGosterClick()
{
    RecordList &list = m_store.list();
    const std::optional<qint64> id = list.currentId();
    if (!list.isOpen() || !id)
        return;
    RunShowingError(m_window.context().prompts, [this, id] {
        m_store.loadRecord(*id, m_window.form());
        m_window.setFormSaved();
        m_window.session().takeStoredImages();
        // The line would otherwise still confirm the save of another record.
        m_window.showStatus(tr("Kayıt açıldı (No %1)").arg(*id));
    });
}
