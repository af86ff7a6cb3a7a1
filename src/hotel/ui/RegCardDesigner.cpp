#include "hotel/ui/RegCardDesigner.h"

#include "core/EException.h"
#include "core/UserPrompts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr double kPreviewDotsPerMm = 2.0;

enum Col { Name, Kind, Text, X, Y, Width, Height, FontPixels, Bold, Centred, Underline, Count };

const char *const kTitles[] = {QT_TRANSLATE_NOOP("RegCardDesigner", "Ad"),
                               QT_TRANSLATE_NOOP("RegCardDesigner", "Tür (Metin/Alan)"),
                               QT_TRANSLATE_NOOP("RegCardDesigner", "Metin / Alan"),
                               "X (mm)",
                               "Y (mm)",
                               QT_TRANSLATE_NOOP("RegCardDesigner", "Genişlik"),
                               QT_TRANSLATE_NOOP("RegCardDesigner", "Yükseklik"),
                               QT_TRANSLATE_NOOP("RegCardDesigner", "Yazı (px)"),
                               QT_TRANSLATE_NOOP("RegCardDesigner", "Kalın"),
                               QT_TRANSLATE_NOOP("RegCardDesigner", "Ortalı"),
                               QT_TRANSLATE_NOOP("RegCardDesigner", "Alt Çizgi")};

// A box's kind as the table shows it; what the clerk types is read in either language.
QString kindText(bool isField)
{
    return isField ? RegCardDesigner::tr("Alan") : RegCardDesigner::tr("Metin");
}

bool isFieldText(const QString &kind)
{
    return kind.compare(QLatin1String("Alan"), Qt::CaseInsensitive) == 0 ||
           kind.compare(kindText(true), Qt::CaseInsensitive) == 0;
}

QTableWidgetItem *checkItem(bool on)
{
    auto *item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    return item;
}

QString cell(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text().trimmed() : QString();
}

bool checked(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item && item->checkState() == Qt::Checked;
}

double number(const QTableWidget *table, int row, int column)
{
    return cell(table, row, column).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

} // namespace

RegCardDesigner::RegCardDesigner(RegCardTemplate card, QString path, RegCardRenderer::Values values,
                                 UserPrompts &prompts, QWidget *parent)
    : QDialog(parent), m_card(std::move(card)), m_path(std::move(path)),
      m_values(std::move(values)), m_prompts(prompts), m_table(new QTableWidget(this)),
      m_preview(new QLabel(this))
{
    setObjectName(QStringLiteral("RegCardDesigner"));
    setWindowTitle(tr("Registration Card - Dizayn"));
    resize(1180, 720);
    m_table->setObjectName(QStringLiteral("boxes"));
    m_table->setColumnCount(Count);
    QStringList titles;
    for (const char *t : kTitles)
        titles.append(tr(t));
    m_table->setHorizontalHeaderLabels(titles);
    m_table->verticalHeader()->hide();
    m_preview->setObjectName(QStringLiteral("designPreview"));
    m_preview->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_preview->setMinimumWidth(430);
    m_preview->setToolTip(tr("Kutuyu sürükleyerek taşıyın; Shift ile sürükleyerek boyutlandırın"));
    m_preview->installEventFilter(this);

    auto *add = new QPushButton(tr("Kutu &Ekle"), this);
    auto *remove = new QPushButton(tr("Kutu &Sil"), this);
    auto *saveButton = new QPushButton(tr("&Kaydet"), this);
    auto *close = new QPushButton(tr("Ka&pat"), this);
    saveButton->setObjectName(QStringLiteral("saveButton"));
    // Enter finishes a cell's edit; it must not add a box or close the designer.
    for (QPushButton *b : {add, remove, saveButton, close})
        b->setAutoDefault(false);
    connect(add, &QPushButton::clicked, this, &RegCardDesigner::addBox);
    connect(remove, &QPushButton::clicked, this, &RegCardDesigner::removeBox);
    connect(saveButton, &QPushButton::clicked, this, [this] {
        if (save())
            accept();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_table, &QTableWidget::itemChanged, this, [this] {
        if (!m_filling)
            refreshPreview();
    });

    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {add, remove})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(saveButton);
    buttons->addWidget(close);
    auto *left = new QVBoxLayout;
    left->addWidget(m_table, 1);
    left->addLayout(buttons);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(m_preview);
    fillTable();
    refreshPreview();
}

void RegCardDesigner::fillTable()
{
    m_filling = true;
    m_table->setRowCount(int(m_card.boxes.size()));
    for (int row = 0; row < m_card.boxes.size(); ++row) {
        const RegCardTemplate::Box &box = m_card.boxes.at(row);
        const auto text = [&](int column, const QString &value) {
            m_table->setItem(row, column, new QTableWidgetItem(value));
        };
        text(Name, box.name);
        text(Kind, kindText(box.isField));
        text(Text, box.text);
        text(X, QString::number(box.x));
        text(Y, QString::number(box.y));
        text(Width, QString::number(box.width));
        text(Height, QString::number(box.height));
        text(FontPixels, QString::number(box.fontPixels));
        m_table->setItem(row, Bold, checkItem(box.bold));
        m_table->setItem(row, Centred, checkItem(box.centred));
        m_table->setItem(row, Underline, checkItem(box.underline));
    }
    m_table->resizeColumnsToContents();
    m_filling = false;
}

RegCardTemplate RegCardDesigner::currentTemplate() const
{
    RegCardTemplate card = m_card;
    card.boxes.clear();
    for (int row = 0; row < m_table->rowCount(); ++row) {
        RegCardTemplate::Box box;
        box.name = cell(m_table, row, Name);
        box.isField = isFieldText(cell(m_table, row, Kind));
        box.text = cell(m_table, row, Text);
        box.x = number(m_table, row, X);
        box.y = number(m_table, row, Y);
        box.width = number(m_table, row, Width);
        box.height = number(m_table, row, Height);
        box.fontPixels = qMax(1, int(number(m_table, row, FontPixels)));
        box.bold = checked(m_table, row, Bold);
        box.centred = checked(m_table, row, Centred);
        box.underline = checked(m_table, row, Underline);
        card.boxes.append(box);
    }
    return card;
}

void RegCardDesigner::addBox()
{
    m_card = currentTemplate();
    RegCardTemplate::Box box;
    box.name = tr("Kutu%1").arg(m_card.boxes.size() + 1);
    box.text = tr("Yeni");
    box.x = 1;
    box.y = m_card.boxes.isEmpty() ? 0 : m_card.boxes.last().y + 8;
    box.width = 40;
    box.height = 5;
    m_card.boxes.append(box);
    fillTable();
    refreshPreview();
}

void RegCardDesigner::removeBox()
{
    const int row = m_table->currentRow();
    if (row < 0)
        return;
    m_card = currentTemplate();
    m_card.boxes.removeAt(row);
    fillTable();
    refreshPreview();
}

void RegCardDesigner::refreshPreview()
{
    // Two dots per millimetre: the whole A4 page fits beside the table.
    const QImage page = RegCardRenderer::image(currentTemplate(), m_values, kPreviewDotsPerMm);
    m_preview->setPixmap(QPixmap::fromImage(page));
}

bool RegCardDesigner::save()
{
    try {
        currentTemplate().save(m_path);
        return true;
    } catch (const EException &e) {
        m_prompts.showError(e.message());
        return false;
    }
}

QPointF RegCardDesigner::pageMm(const QPoint &labelPoint) const
{
    // The page image is centred at the top of the label; boxes are placed from the margins.
    const double left = (m_preview->width() - m_card.pageSize.width() * kPreviewDotsPerMm) / 2.0;
    return QPointF((labelPoint.x() - left) / kPreviewDotsPerMm - m_card.margin,
                   labelPoint.y() / kPreviewDotsPerMm - m_card.margin);
}

int RegCardDesigner::boxAt(const QPointF &mm) const
{
    const RegCardTemplate card = currentTemplate();
    // The last box drawn is the one on top.
    for (int row = int(card.boxes.size()) - 1; row >= 0; --row) {
        const RegCardTemplate::Box &box = card.boxes.at(row);
        if (QRectF(box.x, box.y, box.width, box.height).contains(mm))
            return row;
    }
    return -1;
}

void RegCardDesigner::setCell(int row, int column, double value)
{
    m_table->item(row, column)->setText(QString::number(qRound(value * 2) / 2.0));
}

bool RegCardDesigner::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_preview)
        return QDialog::eventFilter(watched, event);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const QPointF at = pageMm(mouse->position().toPoint());
        m_dragRow = boxAt(at);
        if (m_dragRow >= 0) {
            const RegCardTemplate::Box box = currentTemplate().boxes.at(m_dragRow);
            m_dragStart = at;
            m_dragBox = QRectF(box.x, box.y, box.width, box.height);
            m_table->selectRow(m_dragRow);
        }
        return true;
    }
    case QEvent::MouseMove: {
        if (m_dragRow < 0 || !(mouse->buttons() & Qt::LeftButton))
            return true;
        const QPointF delta = pageMm(mouse->position().toPoint()) - m_dragStart;
        m_filling = true;
        if (mouse->modifiers() & Qt::ShiftModifier) {
            setCell(m_dragRow, Width, qMax(1.0, m_dragBox.width() + delta.x()));
            setCell(m_dragRow, Height, qMax(1.0, m_dragBox.height() + delta.y()));
        } else {
            setCell(m_dragRow, X, m_dragBox.x() + delta.x());
            setCell(m_dragRow, Y, m_dragBox.y() + delta.y());
        }
        m_filling = false;
        refreshPreview();
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_dragRow = -1;
        return true;
    default:
        return QDialog::eventFilter(watched, event);
    }
}
