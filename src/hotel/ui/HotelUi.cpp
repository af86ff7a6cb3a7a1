#include "hotel/ui/HotelUi.h"

#include "core/EException.h"
#include "hotel/HotelConnection.h"
#include "store/IdentityStore.h"
#include "hotel/ui/TFAktar.h"
#include "app/ui/DeskWindow.h"
#include "hotel/ui/TFOtelBaglanti.h"
#include "core/UserPrompts.h"

#include <QWidget>

void HotelUi::install(DeskWindow &window, HotelConnection &hotel)
{
    window.onCommand(DeskWindow::Command::HotelConnection, [&window, &hotel] {
        editConnection(&window.widget(), hotel, window.context().prompts);
    });
}

void HotelUi::editConnection(QWidget *parent, HotelConnection &hotel, UserPrompts &prompts)
{
    TFOtelBaglanti dialog(prompts, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    try {
        hotel.setConnectionString(dialog.connectionString());
    } catch (const EException &e) {
        prompts.showError(e.message());
    }
}

void HotelUi::openHotelTransfer(QWidget *parent, HotelConnection &hotel, IdentityStore &store,
                                AppContext context)
{
    try {
        hotel.close();
        hotel.open();
    } catch (const EException &e) {
        hotel.close();
        context.prompts.showError(e.message());
        return;
    }
    {
        TFAktar dialog(hotel.connection(), store, context, parent);
        dialog.exec();
    }
    hotel.close();
    showTransferCounts(store, context.prompts);
}

void HotelUi::showTransferCounts(IdentityStore &store, UserPrompts &prompts)
{
    // Transfers raised AKTARILDI: search again so the colours and counts show
    // it, keeping the clerk's row.
    RecordList &list = store.list();
    const std::optional<qint64> current = list.currentId();
    try {
        list.open();
        if (current)
            list.selectId(*current);
    } catch (const EException &e) {
        prompts.showError(e.message());
    }
}
