#include "acquire/ImageFile.h"

#include "acquire/DeepPngReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

namespace {

constexpr qint64 kBytesPerPixel = 4;
constexpr qint64 kLimitBytes = qint64(ImageFile::kAllocationLimitMiB) * 1024 * 1024;

constexpr qint64 kHeadBytes = 64;
constexpr qint64 kTailBytes = 64 * 1024;

quint32 le32(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// Uncompressed rows are all there, or the decoder leaves the rest unset.
QString bmpTruncation(const QByteArray &bytes, qint64 size)
{
    if (bytes.size() < 34)
        return QCoreApplication::translate("ImageFile", "BMP başlığı eksik");
    const qint64 offset = le32(bytes, 10);
    const qint64 width = qint32(le32(bytes, 18));
    const qint64 height = qAbs(qint32(le32(bytes, 22)));
    const qint64 bits = qFromLittleEndian<quint16>(bytes.constData() + 28);
    const quint32 compression = le32(bytes, 30);
    if (compression != 0 && compression != 3) // run-length data has no fixed size
        return QString();
    const qint64 rowBytes = (width * bits + 31) / 32 * 4;
    if (offset + rowBytes * height > size)
        return QCoreApplication::translate("ImageFile",
                                           "BMP dosyası eksik (%1 bayt, resim %2 bayt ister)")
            .arg(size)
            .arg(offset + rowBytes * height);
    return QString();
}

QString pngTruncation(const QByteArray &tail)
{
    return tail.right(64).contains("IEND")
               ? QString()
               : QCoreApplication::translate("ImageFile", "PNG dosyası eksik (sonu yok)");
}

// The last scan must be followed by the end marker; markers cannot occur in
// the coded data, so an embedded thumbnail's end (near the start) does not
// count. Only the tail is looked at: a large file's last scan may begin
// before it, but its end marker is in it.
QString jpegTruncation(const QByteArray &tail)
{
    const qsizetype end = tail.lastIndexOf("\xFF\xD9");
    const qsizetype scan = tail.lastIndexOf("\xFF\xDA");
    return end >= 0 && end > scan
               ? QString()
               : QCoreApplication::translate("ImageFile", "JPEG dosyası eksik (sonu yok)");
}

} // namespace

ImageFile::Result ImageFile::read(const QString &path)
{
    QImageReader::setAllocationLimit(kAllocationLimitMiB);
    if (const QString large = sizeProblem(path); !large.isEmpty())
        return {QImage(), large};
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray head = file.read(kHeadBytes);
        file.seek(qMax<qint64>(0, file.size() - kTailBytes));
        const QByteArray tail = file.read(kTailBytes);
        if (const QString cut = truncation(head, tail, file.size()); !cut.isEmpty())
            return {
                QImage(),
                QCoreApplication::translate("ImageFile", "Resim okunamadı: %1: %2").arg(path, cut)};
    }
    const QImage image = decode(path);
    if (image.isNull())
        return {QImage(), QCoreApplication::translate("ImageFile", "Resim okunamadı: ") + path};
    if (allTransparent(image))
        return {QImage(),
                QCoreApplication::translate("ImageFile", "Resim boş (bütünüyle saydam): ") + path};
    return {image, QString()};
}

QString ImageFile::truncation(const QByteArray &bytes)
{
    return truncation(bytes.left(kHeadBytes), bytes.right(kTailBytes), bytes.size());
}

QString ImageFile::truncation(const QByteArray &head, const QByteArray &tail, qint64 size)
{
    if (head.startsWith("BM"))
        return bmpTruncation(head, size);
    if (head.startsWith("\x89PNG\r\n\x1A\n"))
        return pngTruncation(tail);
    if (head.startsWith("\xFF\xD8"))
        return jpegTruncation(tail);
    return QString();
}

QImage ImageFile::decode(const QString &path)
{
    // 16 bits a channel would take twice the memory of the largest page
    // allowed: such a PNG is read with 8 from the start.
    if (DeepPngReader::isDeep(path))
        return DeepPngReader::read(path);
    // Trusting the file's suffix first spares loading and asking every image
    // plugin Qt has, which costs more than reading a scan; a file whose
    // suffix lies is still read by its contents.
    QImageReader bySuffix(path, QFileInfo(path).suffix().toLatin1());
    bySuffix.setAutoDetectImageFormat(false);
    bySuffix.setAutoTransform(true);
    QImage image = bySuffix.read();
    if (!image.isNull())
        return image;
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}

// Said before decoding, in words a clerk understands; the reader's own
// refusal would only say it cannot read the file.
QString ImageFile::sizeProblem(const QString &path)
{
    // By the suffix first, as decode() reads: asking every plugin costs more
    // than the question.
    QImageReader bySuffix(path, QFileInfo(path).suffix().toLatin1());
    bySuffix.setAutoDetectImageFormat(false);
    QSize size = bySuffix.size();
    if (!size.isValid())
        size = QImageReader(path).size();
    if (!size.isValid() || qint64(size.width()) * size.height() * kBytesPerPixel <= kLimitBytes)
        return QString();
    return QCoreApplication::translate(
               "ImageFile", "Resim çok büyük: %1 (%2×%3 piksel). En çok 600 dpi A4 renkli sayfa "
                            "(4960×7016) okunur; daha düşük çözünürlükte tarayın.")
        .arg(path)
        .arg(size.width())
        .arg(size.height());
}

bool ImageFile::allTransparent(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 0)
                return false;
    }
    return true;
}
