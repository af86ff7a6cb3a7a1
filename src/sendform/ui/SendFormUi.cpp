#include "sendform/ui/SendFormUi.h"

#include "sendform/ui/MappingTable.h"
#include "sendform/SendFormService.h"
#include "sendform/ui/TFFormAyar.h"
#include "app/ui/TFKimlikTara2.h"

#include <QAction>
#include <QCoreApplication>
#include <QToolButton>

namespace {

void reloadWindowList(TFKimlikTara2 &window, SendFormService &service)
{
    service.reloadMapping();
    MappingTable::show(window.mappingList(), service.mapping());
}

} // namespace

void SendFormUi::install(TFKimlikTara2 &window, SendFormService &sending)
{
    SendFormService *service = &sending;
    MappingTable::prepare(window.mappingList());
    reloadWindowList(window, *service);

    QAction *action = window.menuItems().defineSendForm;
    action->setEnabled(true);
    QObject::connect(action, &QAction::triggered, &window,
                     [&window, service] { openMappingDialog(window, *service); });
    QToolButton *button = window.sendButton();
    button->setEnabled(true);
    button->setToolTip(QCoreApplication::translate("SendFormUi", "İstenilen Programa Aktarır"));
    QObject::connect(button, &QToolButton::clicked, &window, [service] { service->send(); });
}

void SendFormUi::openMappingDialog(TFKimlikTara2 &window, SendFormService &service)
{
    TFFormAyar dialog(service.windows(), window.context().prompts, window.form(),
                      window.values().mappingFile);
    window.hide();
    dialog.kur();
    dialog.exec();
    reloadWindowList(window, service);
    window.show();
}
