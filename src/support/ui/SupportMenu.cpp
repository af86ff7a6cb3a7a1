#include "support/ui/SupportMenu.h"

#include "support/SupportLinks.h"
#include "support/ui/TFDestek.h"

#include "app/ui/DeskWindow.h"

#include <QWidget>

void SupportMenu::install(DeskWindow &window, SupportLinks &supportLinks)
{
    SupportLinks *links = &supportLinks;
    using Command = DeskWindow::Command;
    window.onCommand(Command::PdfGuide, [links] { links->openPdfManual(); });
    window.onCommand(Command::OnlineGuide, [links] { links->openOnlineManual(); });
    window.onCommand(Command::TrainingFilm, [links] { links->openTrainingVideo(); });
    window.onCommand(Command::UpdateNotes, [links] { links->openUpdateNotes(); });
    window.onCommand(Command::OnlineSupport, [links] { links->openOnlineSupport(); });
    window.onCommand(Command::Feedback, [links] { links->openFeedbackMail(); });
    window.onCommand(Command::ContactUs, [links, &window] {
        TFDestek dialog(*links, &window.widget());
        dialog.exec();
    });
}
