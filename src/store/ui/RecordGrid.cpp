#include "store/ui/RecordGrid.h"

#include "store/KimlikSchema.h"
#include "store/RecordList.h"

#include <QAction>
#include <QHeaderView>
#include <QItemSelectionModel>

RecordGrid::RecordGrid(RecordList &list, QWidget *parent) : QTableView(parent), m_list(list)
{
    setObjectName(QStringLiteral("DBG"));
    setModel(&m_list);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the list for the next control instead of walking its cells.
    setTabKeyNavigation(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setAlternatingRowColors(false); // the list colours the rows itself
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    applyWidths();

    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid())
                    m_list.setCurrentRow(current.row());
            });
    connect(&m_list, &RecordList::currentChanged, this, &RecordGrid::followList);
    connect(&m_list, &QAbstractItemModel::modelReset, this, &RecordGrid::fitNames);
    connect(&m_list, &QAbstractItemModel::rowsInserted, this, &RecordGrid::fitNames);
    connect(this, &QTableView::doubleClicked, this, &RecordGrid::showRequested);

    // The erasure a guest may ask for; the soft "Kimlik Sil" stays on the bar.
    auto *forget = new QAction(tr("Kalıcı Olarak Sil"), this);
    forget->setObjectName(QStringLiteral("KaliciOlarakSil"));
    addAction(forget);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(forget, &QAction::triggered, this, &RecordGrid::forgetRequested);
}

void RecordGrid::applyWidths()
{
    const int charWidth = fontMetrics().averageCharWidth();
    const QStringList &columns = KimlikSchema::gridOrder();
    for (int c = 0; c < columns.size(); ++c) {
        int width = KimlikSchema::gridPixelWidth(columns[c]);
        if (width == 0) {
            const KimlikColumn *declared = KimlikSchema::find(columns[c]);
            width =
                declared && declared->displayWidth > 0 ? declared->displayWidth * charWidth : 64;
        }
        setColumnWidth(c, width);
    }
}

void RecordGrid::fitNames()
{
    // A guest's names are what the clerk looks for: their columns grow to
    // the longest name listed instead of cutting it ("MARIA …").
    for (const QString &name : {QStringLiteral("SOYADI"), QStringLiteral("ADI")}) {
        const int c = int(KimlikSchema::gridOrder().indexOf(name));
        if (c < 0)
            continue;
        const int wanted = sizeHintForColumn(c);
        if (wanted > columnWidth(c))
            setColumnWidth(c, qMin(wanted, 3 * columnWidth(c)));
    }
}

void RecordGrid::followList(int row)
{
    if (row < 0)
        return;
    if (currentIndex().row() != row) {
        setCurrentIndex(m_list.index(row, 0));
        scrollTo(m_list.index(row, 0));
    }
}
