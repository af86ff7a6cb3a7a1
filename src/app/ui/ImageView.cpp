#include "app/ui/ImageView.h"

#include <QMouseEvent>
#include <QPainter>

ImageView::ImageView(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(160, 120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x6b, 0x6b, 0x6b));
    setPalette(p);
}

void ImageView::setImage(const QImage &image)
{
    m_image = image;
    m_selection = QRect(); // a rectangle of the old image means nothing on the new one
    update();
}

void ImageView::blank()
{
    setImage(QImage());
}

void ImageView::fit()
{
    update();
}

QRect ImageView::imageRect() const
{
    if (m_image.isNull())
        return {};
    QSize size = m_image.size();
    size.scale(this->size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

QPoint ImageView::imagePoint(const QPoint &widgetPoint) const
{
    const QRect shown = imageRect();
    if (shown.isEmpty())
        return {};
    const double scale = double(m_image.width()) / shown.width();
    const int x = int((widgetPoint.x() - shown.left()) * scale);
    const int y = int((widgetPoint.y() - shown.top()) * scale);
    return QPoint(qBound(0, x, m_image.width() - 1), qBound(0, y, m_image.height() - 1));
}

QRect ImageView::widgetRectOf(const QRect &imagePixels) const
{
    const QRect shown = imageRect();
    if (shown.isEmpty())
        return {};
    const double scale = double(shown.width()) / m_image.width();
    return QRect(QPoint(shown.left() + int(imagePixels.left() * scale),
                        shown.top() + int(imagePixels.top() * scale)),
                 QPoint(shown.left() + int((imagePixels.right() + 1) * scale) - 1,
                        shown.top() + int((imagePixels.bottom() + 1) * scale) - 1));
}

void ImageView::select(const QRect &imagePixels)
{
    m_selection = imagePixels.normalized().intersected(m_image.rect());
    update();
    if (!m_selection.isNull())
        Q_EMIT selectionChanged(m_selection);
}

void ImageView::clearSelection()
{
    if (m_selection.isNull() && !m_drawing)
        return;
    m_selection = QRect();
    m_drawing = false;
    update();
}

void ImageView::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(imageRect(), m_image);
    const QRect marked = m_drawing ? m_drawn : m_selection;
    if (marked.isNull())
        return;
    const QRect r = widgetRectOf(marked);
    painter.fillRect(r, QColor(0x30, 0x80, 0xff, 0x30));
    painter.setPen(QPen(QColor(0x10, 0x50, 0xd0), 2, Qt::DashLine));
    painter.drawRect(r);
}

void ImageView::mousePressEvent(QMouseEvent *event)
{
    if (!m_selectable || m_image.isNull())
        return QWidget::mousePressEvent(event);
    if (event->button() == Qt::RightButton) {
        clearSelection();
        return;
    }
    const QPoint at = event->position().toPoint();
    if (hasSelection() && widgetRectOf(m_selection).contains(at)) {
        m_dragging = true;
        Q_EMIT dragStarted();
        return;
    }
    // A press outside the rectangle begins a new one.
    m_selection = QRect();
    m_drawing = true;
    m_anchor = imagePoint(at);
    m_drawn = QRect(m_anchor, m_anchor);
    update();
}

void ImageView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging) {
        Q_EMIT dragMoved(event->globalPosition().toPoint());
        return;
    }
    if (!m_drawing)
        return QWidget::mouseMoveEvent(event);
    m_drawn = QRect(m_anchor, imagePoint(event->position().toPoint())).normalized();
    update();
}

void ImageView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_dragging) {
        m_dragging = false;
        Q_EMIT dragReleased(event->globalPosition().toPoint());
        return;
    }
    if (!m_drawing)
        return QWidget::mouseReleaseEvent(event);
    m_drawing = false;
    const QRect drawn = QRect(m_anchor, imagePoint(event->position().toPoint())).normalized();
    // A click without a drawn area is no selection.
    if (drawn.width() < 3 || drawn.height() < 3) {
        m_selection = QRect();
        update();
        return;
    }
    select(drawn);
}
