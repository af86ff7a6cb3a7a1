#include "sendform/ui/SendFormUi.h"

#include "sendform/ui/MappingTable.h"
#include "sendform/SendFormService.h"
#include "sendform/ui/TFFormAyar.h"
#include "app/ui/DeskWindow.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

void reloadWindowList(DeskWindow &window, SendFormService &service)
{
    service.reloadMapping();
    MappingTable::show(&window.mappingList(), service.mapping());
}

} // namespace

void SendFormUi::install(DeskWindow &window, SendFormService &sending)
{
    SendFormService *service = &sending;
    MappingTable::prepare(&window.mappingList());
    reloadWindowList(window, *service);

    window.onCommand(DeskWindow::Command::DefineSendForm,
                     [&window, service] { openMappingDialog(window, *service); });
    window.onCommand(DeskWindow::Command::Send, [service] { service->send(); });
    window.setCommandHint(DeskWindow::Command::Send,
                          QCoreApplication::translate("SendFormUi", "İstenilen Programa Aktarır"));
}

void SendFormUi::openMappingDialog(DeskWindow &window, SendFormService &service)
{
    TFFormAyar dialog(service.windows(), window.context().prompts, window.form(),
                      window.values().mappingFile);
    window.widget().hide();
    dialog.kur();
    dialog.exec();
    reloadWindowList(window, service);
    window.widget().show();
}
