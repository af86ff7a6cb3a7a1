#include "core/ImageSet.h"

const QImage &ImageSet::image(Slot slot) const
{
    return m_images[static_cast<int>(slot)];
}

void ImageSet::setImage(Slot slot, const QImage &image)
{
    m_images[static_cast<int>(slot)] = image;
    Q_EMIT changed(slot);
}
