#include "HostileImages.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QtEndian>

namespace HostileImages {

QByteArray page(int width, int height, const char *format)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(250, 248, 240));
    QPainter p(&image);
    p.setPen(Qt::black);
    p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("KIMLIK 12345"));
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

namespace {
quint32 crc32(const char *data, int size);
} // namespace

QByteArray pngClaiming(quint32 width, quint32 height)
{
    QByteArray png = page(8, 8, "PNG");
    qToBigEndian(width, png.data() + 16);
    qToBigEndian(height, png.data() + 20);
    qToBigEndian(crc32(png.constData() + 12, 17), png.data() + 29); // the header chunk's check
    return png;
}

namespace {

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray transparent(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return encoded(image, "PNG");
}

quint32 crc32(const char *data, int size)
{
    quint32 crc = 0xFFFFFFFFu;
    for (int i = 0; i < size; ++i) {
        crc ^= quint8(data[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray hugeHeader(quint32 width, quint32 height)
{
    return pngClaiming(width, height);
}

QByteArray garbage(int size, quint32 seed)
{
    QByteArray bytes(size, '\0');
    for (char &b : bytes) {
        seed = seed * 1664525u + 1013904223u;
        b = char(seed >> 24);
    }
    return bytes;
}

} // namespace

QList<Case> all()
{
    const QByteArray bmp = page(600, 400, "BMP");
    const QByteArray png = page(600, 400, "PNG");
    const QByteArray jpg = page(600, 400, "JPG");
    const QByteArray tif = page(600, 400, "TIFF");
    QList<Case> cases = {
        {QStringLiteral("good.bmp"), bmp, true, ""},
        {QStringLiteral("good.png"), png, true, ""},
        {QStringLiteral("good.jpg"), jpg, true, ""},
        {QStringLiteral("good.tif"), tif, true, ""},
        {QStringLiteral("png-named.jpg"), png, true, ""},
        {QStringLiteral("empty.png"), QByteArray(), false, ""},
        {QStringLiteral("transparent.png"), transparent(400, 300), false, "boş"},
        {QStringLiteral("transparent-1x1.png"), transparent(1, 1), false, "boş"},
        {QStringLiteral("huge-header.png"), hugeHeader(60000, 60000), false, "çok büyük"},
        {QStringLiteral("wide-header.png"), hugeHeader(2000000, 1), false, ""},
        {QStringLiteral("text.jpg"), QByteArray("bu bir resim değil\n"), false, ""},
        {QStringLiteral("html.png"), QByteArray("<html><body>404</body></html>"), false, ""},
        {QStringLiteral("garbage.bmp"), garbage(5000, 7), false, ""},
        {QStringLiteral("garbage.tif"), garbage(5000, 8), false, ""},
        {QStringLiteral("garbage"), garbage(300, 9), false, ""},
    };
    for (const int cut : {2, 14, 34, 60, 1000, int(bmp.size() / 2), int(bmp.size()) - 1})
        cases.append({QStringLiteral("cut-%1.bmp").arg(cut), bmp.left(cut), false, ""});
    for (const int cut : {8, 33, 60, int(png.size() / 2), int(png.size()) - 13})
        cases.append({QStringLiteral("cut-%1.png").arg(cut), png.left(cut), false, ""});
    for (const int cut : {2, 60, 700, int(jpg.size() / 2), int(jpg.size()) - 2})
        cases.append({QStringLiteral("cut-%1.jpg").arg(cut), jpg.left(cut), false, ""});
    for (const int cut : {8, 200, int(tif.size() / 2)})
        cases.append({QStringLiteral("cut-%1.tif").arg(cut), tif.left(cut), false, ""});
    return cases;
}

} // namespace HostileImages
