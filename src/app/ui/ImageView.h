#pragma once

#include <QImage>
#include <QWidget>

/// Shows one image fitted into the widget, keeping its proportions.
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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
};
