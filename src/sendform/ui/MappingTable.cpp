#include "sendform/ui/MappingTable.h"

#include "sendform/MappingList.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>

void MappingTable::prepare(QTableWidget *table)
{
    table->setHorizontalHeaderLabels(
        {QCoreApplication::translate("MappingTable", "Aktarılacak  Bilgi"),
         QCoreApplication::translate("MappingTable", "Aktarılacak  Yer")});
    table->setColumnWidth(0, 180);
    table->setColumnWidth(1, 240);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
}

void MappingTable::show(QTableWidget *table, const MappingList &list)
{
    table->setRowCount(list.size());
    for (int row = 0; row < list.size(); ++row) {
        const MappingList::Row &r = list.rows().at(row);
        table->setItem(row, 0, new QTableWidgetItem(r.key));
        table->setItem(row, 1, new QTableWidgetItem(r.value));
    }
}
