#include "acquire/DeepPngReader.h"

#include <QFile>

#include <png.h>

#include <csetjmp>
#include <cstdio>

namespace {

// IHDR: the signature (8), the chunk's length and name (8), width, height
// (4 each), then bit depth and colour type.
constexpr int kDepthAt = 24;
constexpr int kColourAt = 25;

} // namespace

bool DeepPngReader::isDeep(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(kColourAt + 1);
    return head.size() == kColourAt + 1 && head.startsWith("\x89PNG\r\n\x1A\n") &&
           head.mid(12, 4) == "IHDR" && quint8(head[kDepthAt]) == 16;
}

QImage DeepPngReader::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    const QByteArray head = file.read(kColourAt + 1);
    file.close();
    if (head.size() < kColourAt + 1)
        return QImage();
    const auto be32 = [&head](int at) {
        return (quint32(quint8(head[at])) << 24) | (quint32(quint8(head[at + 1])) << 16) |
               (quint32(quint8(head[at + 2])) << 8) | quint32(quint8(head[at + 3]));
    };
    const quint32 width = be32(16);
    const quint32 height = be32(20);
    if (width == 0 || height == 0 || width > 65535 || height > 65535)
        return QImage();
    // Grey without alpha stays grey; everything else becomes RGBA.
    const bool grey = quint8(head[kColourAt]) == PNG_COLOR_TYPE_GRAY;
    QImage image(int(width), int(height),
                 grey ? QImage::Format_Grayscale8 : QImage::Format_RGBA8888);
    if (image.isNull() || !decodeRows(path, image))
        return QImage();
    return image;
}

// Only plain locals here: libpng reports its errors by a long jump.
bool DeepPngReader::decodeRows(const QString &path, QImage &image)
{
    FILE *input = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!input)
        return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const int rows = image.height();
    const bool grey = image.format() == QImage::Format_Grayscale8;
    volatile bool whole = false;
    if (png && info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, input);
        png_read_info(png, info);
        png_set_strip_16(png);
        if (!grey) {
            png_set_gray_to_rgb(png);
            png_set_tRNS_to_alpha(png);
            png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
        }
        const int passes = png_set_interlace_handling(png);
        png_read_update_info(png, info);
        if (png_get_rowbytes(png, info) <= png_size_t(stride)) {
            for (int pass = 0; pass < passes; ++pass)
                for (int y = 0; y < rows; ++y)
                    png_read_row(png, bits + y * stride, nullptr);
            png_read_end(png, nullptr);
            whole = true;
        }
    }
    png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
    std::fclose(input);
    return whole;
}
