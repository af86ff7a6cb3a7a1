#include "HotelUi.h"

#include "EException.h"
#include "HotelConnection.h"
#include "TFAktar.h"
#include "TFKimlikTara2.h"
#include "TFOtelBaglanti.h"
#include "UserPrompts.h"

#include <QAction>

void HotelUi::install(TFKimlikTara2 &window, HotelConnection &hotel)
{
    auto *action = window.findChild<QAction *>(QStringLiteral("OtelVeritabanBalantAyar1"));
    if (!action)
        return;
    action->setEnabled(true);
    QObject::connect(action, &QAction::triggered, &window, [&window, &hotel] {
        editConnection(&window, hotel, window.context().prompts);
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
}
