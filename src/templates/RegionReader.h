#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class EngineLoader;
class QTemporaryFile;
class ImageSet;

/// Region recognition: a rectangle cut out of a side's image into the
/// selection file "selection-….tiff" in the temp folder (one per reader, so
/// that reads at once never share it; removed with the reader), read
/// by the OCR engine with whatever profile it last loaded.
class RegionReader
{
public:
    /// `images` receives each cut as its working image (the Debug page shows
    /// it); the side images are never changed.
    RegionReader(const EngineLoader &loader, ImageSet &images, QString tempFolder);
    ~RegionReader();
    RegionReader(const RegionReader &) = delete;
    RegionReader &operator=(const RegionReader &) = delete;

    /// Where the engine's work runs. The engine reads one image at a time:
    /// the window hands its reads to a worker, and a region read must wait
    /// its turn there rather than meet a read (or an abandoned one still
    /// ending) inside the engine. Without it the work runs in the caller.
    using EngineTurn = std::function<void(const std::function<void()> &work)>;
    void runEngineWorkThrough(EngineTurn turn) { m_turn = std::move(turn); }

    /// The selection file's path; empty before the first cut.
    QString selectionFile() const;

    /// Cuts columns left..right and rows top..bottom (edges included) out of
    /// `image`, limited to the image, and writes them to the selection file.
    /// Raises EException when the file cannot be written.
    void saveSelection(const QImage &image, const QRect &rect);

    /// The selection file's text on one line (line breaks become blanks,
    /// outer blanks removed); empty when nothing was recognised or the last
    /// cut lay outside its image. Raises the engine's error, or an error
    /// when no engine is loaded.
    QString readSelection() const;

private:
    const EngineLoader &m_loader;
    ImageSet &m_images;
    QString m_tempFolder;
    bool m_lastCutEmpty = false;
    std::unique_ptr<QTemporaryFile> m_selection;
    EngineTurn m_turn;
};
