#include "SendFormUi.h"

#include "SendFormService.h"
#include "TFFormAyar.h"
#include "TFKimlikTara2.h"

#include <QAction>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>

namespace {

void reloadWindowList(TFKimlikTara2 &window, SendFormService &service)
{
    service.reloadMapping();
    SendFormUi::showList(window.mappingList(), service.mapping());
}

} // namespace

void SendFormUi::install(TFKimlikTara2 &window, SendFormService &sending)
{
    SendFormService *service = &sending;
    prepareTable(window.mappingList());
    reloadWindowList(window, *service);

    QAction *action = window.menuItems().defineSendForm;
    action->setEnabled(true);
    QObject::connect(action, &QAction::triggered, &window,
                     [&window, service] { openMappingDialog(window, *service); });
    QToolButton *button = window.sendButton();
    button->setEnabled(true);
    button->setToolTip(QStringLiteral("İstenilen Programa Aktarır"));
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

void SendFormUi::prepareTable(QTableWidget *table)
{
    table->setHorizontalHeaderLabels(
        {QStringLiteral("Aktarılacak  Bilgi"), QStringLiteral("Aktarılacak  Yer")});
    table->setColumnWidth(0, 180);
    table->setColumnWidth(1, 240);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
}

void SendFormUi::showList(QTableWidget *table, const MappingList &list)
{
    table->setRowCount(list.size());
    for (int row = 0; row < list.size(); ++row) {
        const MappingList::Row &r = list.rows().at(row);
        table->setItem(row, 0, new QTableWidgetItem(r.key));
        table->setItem(row, 1, new QTableWidgetItem(r.value));
    }
}
