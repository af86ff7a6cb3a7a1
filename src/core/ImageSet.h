#pragma once

#include <QImage>
#include <QObject>

/// The images of one document: the working image a scan or file lands in,
/// the colour copy kept before recognition turns it grey, and the front and
/// back sides. The window's image views show them; logic works on them
/// without widgets.
class ImageSet : public QObject
{
    Q_OBJECT

public:
    enum class Slot { Working, ColourCopy, Front, Back };

    explicit ImageSet(QObject *parent = nullptr) : QObject(parent) {}

    const QImage &image(Slot slot) const;
    void setImage(Slot slot, const QImage &image);
    bool isEmpty(Slot slot) const { return image(slot).isNull(); }
    void blank(Slot slot) { setImage(slot, QImage()); }

Q_SIGNALS:
    void changed(ImageSet::Slot slot);

private:
    QImage m_images[4];
};
