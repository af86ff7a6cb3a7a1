#pragma once

#include <QImage>
#include <QWidget>

/// Shows one image fitted into the widget, keeping its proportions. A view
/// made selectable lets the clerk draw a rectangle on the image (the left
/// button), clears it with the right button, and reports a press inside the
/// rectangle, the moves and the release as a drag of the selection.
class ImageView : public QWidget
{
    Q_OBJECT

public:
    explicit ImageView(QWidget *parent = nullptr);

    void setImage(const QImage &image);
    const QImage &image() const { return m_image; }
    /// Shows nothing.
    void blank();
    bool isBlank() const { return m_image.isNull(); }

    /// Where the image is drawn inside the widget.
    QRect imageRect() const;
    /// Fits the image into the view again.
    void fit();

    void setSelectable(bool on) { m_selectable = on; }
    /// The completed selection in image pixels (right and bottom included);
    /// null when there is none.
    QRect selection() const { return m_selection; }
    bool hasSelection() const { return !m_selection.isNull(); }
    /// Sets a selection as if the clerk had drawn it (reports it like one).
    void select(const QRect &imagePixels);
    void clearSelection();
    /// The image pixel under a point of the widget, limited to the image.
    QPoint imagePoint(const QPoint &widgetPoint) const;

Q_SIGNALS:
    /// A rectangle was drawn to its end.
    void selectionChanged(const QRect &imagePixels);
    /// The button went down inside the selection: a drag begins.
    void dragStarted();
    void dragMoved(const QPoint &globalPoint);
    void dragReleased(const QPoint &globalPoint);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QRect widgetRectOf(const QRect &imagePixels) const;

    QImage m_image;
    QRect m_selection;
    bool m_selectable = false;
    bool m_drawing = false;
    bool m_dragging = false;
    QPoint m_anchor; // image pixel where the drawing began
    QRect m_drawn;   // the rectangle being drawn
};
