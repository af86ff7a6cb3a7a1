#pragma once

#include <QImage>
#include <QString>

/// Reads a scan or an image file whole, or says plainly why it cannot:
/// a file cut short (the decoders of some formats return what they got as a
/// whole image), an image with nothing in it, a page beyond the size limit.
class ImageFile
{
public:
    struct Result {
        QImage image;    ///< null when `problem` is set
        QString problem; ///< the message to show, empty when read whole
    };

    /// A colour page of A4 at 600 dpi (4960×7016, four bytes a pixel) and a
    /// little room for a scanner's full bed; no more.
    static constexpr int kAllocationLimitMiB = 140;

    static Result read(const QString &path);

    /// Why the bytes of a BMP, PNG or JPEG file end before their image does;
    /// empty when they are whole or the format is not one of these.
    static QString truncation(const QByteArray &bytes);
    /// The same from a file's first bytes, its last bytes and its size, so
    /// that a large scan is not read twice.
    static QString truncation(const QByteArray &head, const QByteArray &tail, qint64 size);

private:
    static QImage decode(const QString &path);
    static QString sizeProblem(const QString &path);
    static bool allTransparent(const QImage &image);
};
