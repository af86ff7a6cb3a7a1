// Image files read whole or refused with a message: cut, empty, transparent,
// oversized and garbage files never become an image that looks read.
#include "acquire/ImageFile.h"
#include "HostileImages.h"
#include "TempHome.h"

#include <QBuffer>
#include <QImageReader>

#include <gtest/gtest.h>

TEST(ImageFile, HostileFilesAreRefusedWithAMessage)
{
    TempHome home;
    for (const HostileImages::Case &c : HostileImages::all()) {
        SCOPED_TRACE(c.fileName.toStdString());
        home.writeFile(c.fileName, c.bytes);
        const ImageFile::Result r = ImageFile::read(home.file(c.fileName));
        EXPECT_EQ(r.image.isNull(), !c.readable);
        EXPECT_EQ(r.problem.isEmpty(), c.readable) << r.problem.toStdString();
        EXPECT_TRUE(r.problem.contains(QString::fromUtf8(c.why))) << r.problem.toStdString();
        EXPECT_LT(r.problem.size(), 400);
    }
}

// A colour A4 page scanned at 600 dpi is read; one beyond the limit is
// refused in plain words before anything is decoded.
TEST(ImageFile, A4At600DpiIsReadAndLargerIsTooLarge)
{
    TempHome home;
    home.writeFile(QStringLiteral("a4.png"), HostileImages::page(4960, 7016, "PNG"));
    const ImageFile::Result a4 = ImageFile::read(home.file(QStringLiteral("a4.png")));
    EXPECT_TRUE(a4.problem.isEmpty()) << a4.problem.toStdString();
    EXPECT_EQ(a4.image.size(), QSize(4960, 7016));

    // An A3 page at 600 dpi, as its header says it.
    home.writeFile(QStringLiteral("a3.png"), HostileImages::pngClaiming(7016, 9920));
    const ImageFile::Result a3 = ImageFile::read(home.file(QStringLiteral("a3.png")));
    EXPECT_TRUE(a3.image.isNull());
    EXPECT_TRUE(a3.problem.contains(QStringLiteral("çok büyük"))) << a3.problem.toStdString();
}

TEST(ImageFile, TruncationIsFoundInTheBytes)
{
    const QByteArray bmp = HostileImages::page(100, 50, "BMP");
    EXPECT_TRUE(ImageFile::truncation(bmp).isEmpty());
    EXPECT_FALSE(ImageFile::truncation(bmp.left(bmp.size() - 1)).isEmpty());
    const QByteArray jpg = HostileImages::page(100, 50, "JPG");
    EXPECT_TRUE(ImageFile::truncation(jpg).isEmpty());
    EXPECT_TRUE(ImageFile::truncation(jpg + QByteArray(100, '\0')).isEmpty())
        << "padding after the end";
    EXPECT_FALSE(ImageFile::truncation(jpg.left(jpg.size() - 2)).isEmpty());
    EXPECT_TRUE(ImageFile::truncation(QByteArray("II*\0", 4)).isEmpty()) << "left to the decoder";

    // A scan larger than the tail that is looked at, whole and cut.
    QImage noise(800, 800, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb((x * 7 + y * 13) % 256, (x * y) % 256, (x ^ y) % 256));
    QByteArray big;
    QBuffer buffer(&big);
    buffer.open(QIODevice::WriteOnly);
    noise.save(&buffer, "JPG", 95);
    ASSERT_GT(big.size(), 200 * 1024);
    EXPECT_TRUE(ImageFile::truncation(big).isEmpty());
    EXPECT_FALSE(ImageFile::truncation(big.left(big.size() / 2)).isEmpty());
    EXPECT_FALSE(ImageFile::truncation(big.left(big.size() - 100)).isEmpty());
}
