#include "support/ui/SupportMenu.h"

#include "support/SupportLinks.h"
#include "support/ui/TFDestek.h"

#include "app/ui/TFKimlikTara2.h"

#include <QAction>

namespace {

void wire(QWidget &window, QAction *action, std::function<void()> handler)
{
    action->setEnabled(true);
    QObject::connect(action, &QAction::triggered, &window, std::move(handler));
}

} // namespace

void SupportMenu::install(TFKimlikTara2 &window, SupportLinks &supportLinks)
{
    SupportLinks *links = &supportLinks;
    const TFKimlikTara2::MenuItems &items = window.menuItems();
    wire(window, items.pdfGuide, [links] { links->openPdfManual(); });
    wire(window, items.onlineGuide, [links] { links->openOnlineManual(); });
    wire(window, items.trainingFilm, [links] { links->openTrainingVideo(); });
    wire(window, items.updateNotes, [links] { links->openUpdateNotes(); });
    wire(window, items.onlineSupport, [links] { links->openOnlineSupport(); });
    wire(window, items.feedback, [links] { links->openFeedbackMail(); });
    wire(window, items.contactUs, [links, &window] {
        TFDestek dialog(*links, &window);
        dialog.exec();
    });
}
