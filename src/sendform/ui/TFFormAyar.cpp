#include "sendform/ui/TFFormAyar.h"

#include "core/HomeFolder.h"
#include "sendform/ui/MappingTable.h"
#include "sendform/WindowSystem.h"

#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The target the clerk drags: rings and a cross.
QPixmap targetIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 30, 30), 2));
    p.drawEllipse(QPointF(16, 16), 11, 11);
    p.drawEllipse(QPointF(16, 16), 4, 4);
    p.drawLine(16, 0, 16, 10);
    p.drawLine(16, 22, 16, 32);
    p.drawLine(0, 16, 10, 16);
    p.drawLine(22, 16, 32, 16);
    return pixmap;
}

QCursor dragCursor()
{
    // Shipped beside the program (build tree, portable copy) or in the
    // installed data folder; a plain cross when it is missing or unreadable.
    const QString dir = HomeFolder::executableDir();
    for (const QString &path : QStringList{dir + QStringLiteral("/config/cursor1.cur"),
                                           dir + QStringLiteral("/../share/vesikon/cursor1.cur")}) {
        const QPixmap pixmap(path);
        if (!pixmap.isNull())
            return QCursor(pixmap, 16, 16);
    }
    return QCursor(Qt::CrossCursor);
}

} // namespace

TFFormAyar::TFFormAyar(WindowSystem &windows, UserPrompts &prompts, const IdentityForm &form,
                       const QString &mappingFile, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), m_windows(windows),
      m_mapper(windows, prompts, form, mappingFile), m_cursor(dragCursor())
{
    setObjectName(QStringLiteral("TFFormAyar"));
    setWindowTitle(tr("Form Ayarla"));
    buildLayout();
    m_mapper.initialize();
    showTarget();
    showRows();
}

void TFFormAyar::buildLayout()
{
    auto *column = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    m_message = new QLabel(
        tr("Listeden Alanı Seçip Eşleştirmek İstediğiniz Alana Hedefi Sürükleyiniz"), this);
    m_message->setObjectName(QStringLiteral("LMesaj"));
    m_message->setWordWrap(true);
    top->addWidget(m_message, 1);
    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("Image1"));
    m_icon->setPixmap(targetIcon());
    m_icon->setCursor(Qt::OpenHandCursor);
    m_icon->installEventFilter(this);
    top->addWidget(m_icon);
    column->addLayout(top);

    auto *target = new QHBoxLayout;
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("AnaPencereAdi"));
    m_class = new QLabel(this);
    m_class->setObjectName(QStringLiteral("AnaPencereTipi"));
    target->addWidget(m_caption, 1);
    target->addWidget(m_class, 1);
    column->addLayout(target);

    m_list = new QTableWidget(0, 2, this);
    m_list->setObjectName(QStringLiteral("VLE"));
    MappingTable::prepare(m_list);
    connect(m_list, &QTableWidget::currentCellChanged, this,
            [this](int row) { VLESelectCell(row); });
    column->addWidget(m_list, 1);

    auto *buttons = new QHBoxLayout;
    auto *clear = new QPushButton(tr("Temizle"), this);
    auto *save = new QPushButton(tr("Kaydet"), this);
    auto *cancel = new QPushButton(tr("Vazgeç"), this);
    clear->setObjectName(QStringLiteral("Button1"));
    save->setObjectName(QStringLiteral("btnKaydet"));
    cancel->setObjectName(QStringLiteral("btnKapat"));
    connect(clear, &QPushButton::clicked, this, &TFFormAyar::Button1Click);
    connect(save, &QPushButton::clicked, this, &TFFormAyar::kaydet);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(clear);
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    column->addLayout(buttons);
    resize(480, 560);
}

void TFFormAyar::kur()
{
    m_mapper.prepare();
    const QString unavailable = m_windows.unavailableReason();
    if (!unavailable.isEmpty()) {
        m_message->setText(unavailable);
        m_icon->setEnabled(false);
    }
}

void TFFormAyar::showRows()
{
    MappingTable::show(m_list, m_mapper.list());
    m_list->setCurrentCell(m_mapper.currentRow(), 1);
    VLESelectCell(m_mapper.currentRow());
}

void TFFormAyar::showTarget()
{
    m_caption->setText(m_mapper.targetCaption());
    m_class->setText(m_mapper.targetClass());
}

void TFFormAyar::VLESelectCell(int row)
{
    if (row < 0)
        return;
    m_mapper.setCurrentRow(row);
    if (m_icon->isEnabled())
        m_message->setText(m_mapper.currentRowMessage());
}

bool TFFormAyar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_icon || !m_icon->isEnabled())
        return QDialog::eventFilter(watched, event);
    auto *mouse = static_cast<QMouseEvent *>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_dragging = true;
        m_icon->grabMouse(m_cursor);
        return true;
    case QEvent::MouseMove:
        if (m_dragging)
            m_mapper.moveTo(mouse->globalPosition().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
        if (m_dragging) {
            m_dragging = false;
            m_icon->releaseMouse();
            mouseup(mouse->globalPosition().toPoint());
        }
        return true;
    default:
        return QDialog::eventFilter(watched, event);
    }
}

void TFFormAyar::mouseup(const QPoint &globalPos)
{
    // Our own windows are not on the window system's list of targets, so a
    // drop on the dialog is recognised here.
    if (frameGeometry().contains(globalPos)) {
        m_mapper.cancelDrag();
        return;
    }
    if (m_mapper.dropAt(globalPos) != FieldMapper::Drop::Recorded) {
        if (!m_mapper.dropMessage().isEmpty())
            m_message->setText(m_mapper.dropMessage());
        return;
    }
    showTarget();
    showRows();
}

void TFFormAyar::kaydet()
{
    if (m_mapper.save())
        accept();
}

void TFFormAyar::Button1Click()
{
    if (!m_mapper.clearAll())
        return;
    showTarget();
    showRows();
}
