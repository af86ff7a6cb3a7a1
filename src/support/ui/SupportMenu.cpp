#include "SupportMenu.h"

#include "SupportLinks.h"
#include "TFDestek.h"

#include <QAction>
#include <QMainWindow>

namespace {

// Keeps the links object alive exactly as long as the window.
class LinksHolder : public QObject
{
public:
    LinksHolder(QObject *parent, UrlOpener &opener, UserPrompts &prompts)
        : QObject(parent), links(opener, prompts, VendorInfo::fromSettings())
    {
    }
    SupportLinks links;
};

void wire(QMainWindow &window, const char *name, std::function<void()> handler)
{
    if (auto *action = window.findChild<QAction *>(QString::fromLatin1(name))) {
        action->setEnabled(true);
        QObject::connect(action, &QAction::triggered, &window, std::move(handler));
    }
}

} // namespace

void SupportMenu::install(QMainWindow &window, UrlOpener &opener, UserPrompts &prompts)
{
    auto *holder = new LinksHolder(&window, opener, prompts);
    SupportLinks *links = &holder->links;
    wire(window, "PDFKlavuz1", [links] { links->PDFKlavuz1Click(); });
    wire(window, "Klavuz1", [links] { links->Klavuz1Click(); });
    wire(window, "EitimFilmi1", [links] { links->EitimFilmi1Click(); });
    wire(window, "YaplanGncellemeriren1", [links] { links->YaplanGncellemeriren1Click(); });
    wire(window, "OnlineDestekAln1", [links] { links->OnlineDestekAln1Click(); });
    wire(window, "YorumlarnzEPostaleGnderin1",
         [links] { links->YorumlarnzEPostaleGnderin1Click(); });
    wire(window, "Hakkmzda2", [links, &window] {
        TFDestek dialog(*links, &window);
        dialog.exec();
    });
}
