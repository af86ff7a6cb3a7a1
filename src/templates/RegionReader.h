#pragma once

#include <QImage>
#include <QRect>
#include <QString>

class EngineLoader;
class ImageSet;

/// Region recognition: a rectangle cut out of a side's image into the
/// selection file "selection.tiff" in the temp folder, and that file read
/// by the OCR engine with whatever profile it last loaded.
class RegionReader
{
public:
    /// `images` receives each cut as its working image (the Debug page shows
    /// it); the side images are never changed.
    RegionReader(const EngineLoader &loader, ImageSet &images, QString tempFolder);

    /// The selection file's path.
    QString selectionFile() const;

    /// Cuts columns left..right and rows top..bottom (edges included) out of
    /// `image`, limited to the image, and writes them to the selection file.
    /// Raises EException when the file cannot be written.
    void SecimiKaydet(const QImage &image, const QRect &rect);

    /// The selection file's text on one line (line breaks become blanks,
    /// outer blanks removed); empty when nothing was recognised or the last
    /// cut lay outside its image. Raises the engine's error, or an error
    /// when no engine is loaded.
    QString SecimiOku() const;

private:
    const EngineLoader &m_loader;
    ImageSet &m_images;
    QString m_tempFolder;
    bool m_lastCutEmpty = false;
};
