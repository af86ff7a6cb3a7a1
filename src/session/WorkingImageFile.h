#pragma once

#include <QImage>
#include <QString>
#include <QTemporaryFile>

#include <memory>

/// The page as the engine reads it: a file of its own in `folder`, removed
/// with the returned object, stating `resolution` (150 dpi when unknown) so
/// that the engine does not take a photo's 72 dpi for the print's size.
/// TIFF, or JPEG when the settings ask for it. Raises EException when it
/// cannot be written.
class WorkingImageFile
{
public:
    static std::unique_ptr<QTemporaryFile> write(QImage image, double resolution,
                                                 const QString &folder);
};
