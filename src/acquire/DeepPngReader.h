#pragma once

#include <QImage>
#include <QString>

/// PNG files of 16 bits a channel (48-bit colour, 16-bit grey), read with 8
/// bits a channel from the start. Qt decodes them with 8 bytes a pixel,
/// twice what a colour page of A4 at 600 dpi needs and more than the
/// allocation limit allows; the recognition uses 8 bits a channel anyway.
class DeepPngReader
{
public:
    /// True for a PNG file whose header says 16 bits a channel.
    static bool isDeep(const QString &path);
    /// The image at 8 bits a channel (grey, or RGBA); null when the file
    /// cannot be read whole.
    static QImage read(const QString &path);

private:
    static bool decodeRows(const QString &path, QImage &image);
};
