#include "templates/ImageTools.h"

#include "core/EException.h"
#include "core/ImageOps.h"

#include <QCoreApplication>

namespace ImageTools {

void crop(ImageSet &images, ImageSet::Slot side, const QRect &selection, const QString &path)
{
    const QImage &image = images.image(side);
    const QRect cut = selection.normalized().intersected(image.rect());
    if (image.isNull() || cut.isEmpty())
        return;
    images.setImage(side, image.copy(cut));
    if (path.isEmpty())
        RaiseError(QCoreApplication::translate("ImageTools",
                                               "Kesilen resmin kaydedileceği dosya adı boş."));
    if (!images.image(side).save(path))
        RaiseError(QCoreApplication::translate("ImageTools", "Kesilen resim kaydedilemedi: ") +
                   path);
}

void quarterTurn(ImageSet &images, ImageSet::Slot side)
{
    if (!images.isEmpty(side))
        images.setImage(side, ImageOps::rotate(images.image(side), 90));
}

} // namespace ImageTools
