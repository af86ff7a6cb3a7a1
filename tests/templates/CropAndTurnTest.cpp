// The image tools and the selection file: a cut keeps both edges, "Kes"
// saves over the archive file in its own format, the side keeps the cut also
// when saving fails, a quarter turn leaves the file alone.

#include "core/EException.h"
#include "ocr/EngineLoader.h"
#include "templates/FormSheet.h"
#include "core/ImageSet.h"
#include "templates/ImageTools.h"
#include "templates/RegionReader.h"
#include "TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <gtest/gtest.h>

namespace {

// Each pixel's red and green give its column and row, so a cut shows where it came from.
QImage coordinateImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x, y, 0));
    return image;
}

} // namespace

TEST(SelectionFile, HoldsTheRectangleWithBothEdgesAndLeavesTheSideWhole)
{
    TempHome home;
    EngineLoader noEngine;
    ImageSet images;
    const QImage side = coordinateImage(200, 150);
    images.setImage(ImageSet::Slot::Front, side);
    RegionReader reader(noEngine, images, home.file(QStringLiteral("temp/")));
    reader.saveSelection(side, QRect(QPoint(10, 20), QPoint(49, 29)));

    // Each reader has a file of its own, gone with the reader.
    EXPECT_TRUE(reader.selectionFile().startsWith(home.file(QStringLiteral("temp/selection-"))));
    {
        ImageSet otherImages;
        RegionReader other(noEngine, otherImages, home.file(QStringLiteral("temp/")));
        other.saveSelection(side, QRect(0, 0, 5, 5));
        EXPECT_NE(other.selectionFile(), reader.selectionFile());
        EXPECT_TRUE(QFileInfo::exists(other.selectionFile()));
    }
    EXPECT_EQ(QDir(home.file(QStringLiteral("temp/"))).entryList(QDir::Files).size(), 1);
    QImageReader file(reader.selectionFile());
    EXPECT_EQ(file.format(), QByteArray("tiff"));
    const QImage cut = file.read();
    ASSERT_EQ(cut.size(), QSize(40, 10));
    EXPECT_EQ(cut.pixel(0, 0), qRgb(10, 20, 0));
    EXPECT_EQ(cut.pixel(39, 9), qRgb(49, 29, 0));
    EXPECT_EQ(images.image(ImageSet::Slot::Working).size(), QSize(40, 10));
    EXPECT_EQ(images.image(ImageSet::Slot::Front), side);

    // A rectangle reaching past the image is cut at its edge.
    reader.saveSelection(side, QRect(QPoint(180, 140), QPoint(400, 400)));
    EXPECT_EQ(QImage(reader.selectionFile()).size(), QSize(20, 10));
    // Without an engine the reading says so instead of returning nothing.
    EXPECT_THROW(reader.readSelection(), EException);
}

TEST(Crop, SavesTheCutOverTheArchiveFileInItsFormat)
{
    TempHome home;
    const QString archive = home.file(QStringLiteral("kimlik1051153039.jpg"));
    const QImage side = coordinateImage(240, 160);
    ASSERT_TRUE(side.save(archive, "JPEG"));
    ImageSet images;
    images.setImage(ImageSet::Slot::Front, side);

    ImageTools::crop(images, ImageSet::Slot::Front, QRect(QPoint(20, 30), QPoint(119, 79)),
                     archive);

    EXPECT_EQ(images.image(ImageSet::Slot::Front).size(), QSize(100, 50));
    QImageReader stored(archive);
    EXPECT_EQ(stored.format(), QByteArray("jpeg"));
    EXPECT_EQ(stored.size(), QSize(100, 50));
}

TEST(Crop, FailureToSaveIsReportedAndTheSideKeepsTheCut)
{
    TempHome home;
    const struct {
        const char *label;
        QString path;
    } cases[] = {{"no path", QString()},
                 {"folder missing", home.file(QStringLiteral("missing/kimlik1.jpg"))}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        ImageSet images;
        images.setImage(ImageSet::Slot::Back, coordinateImage(100, 100));
        EXPECT_THROW(ImageTools::crop(images, ImageSet::Slot::Back, QRect(0, 0, 10, 10), c.path),
                     EException);
        EXPECT_EQ(images.image(ImageSet::Slot::Back).size(), QSize(10, 10));
    }
}

TEST(Crop, NoSelectionOrNoImageChangesNothing)
{
    TempHome home;
    const QString archive = home.file(QStringLiteral("a.jpg"));
    ImageSet images;
    images.setImage(ImageSet::Slot::Front, coordinateImage(50, 40));
    ImageTools::crop(images, ImageSet::Slot::Front, QRect(), archive);
    ImageTools::crop(images, ImageSet::Slot::Back, QRect(0, 0, 5, 5), archive);
    EXPECT_EQ(images.image(ImageSet::Slot::Front).size(), QSize(50, 40));
    EXPECT_FALSE(QFile::exists(archive));
}

TEST(QuarterTurn, TurnsTheViewCounterClockwiseAndLeavesTheFile)
{
    ImageSet images;
    images.setImage(ImageSet::Slot::Front, coordinateImage(30, 20));
    ImageTools::quarterTurn(images, ImageSet::Slot::Front);
    const QImage turned = images.image(ImageSet::Slot::Front);
    ASSERT_EQ(turned.size(), QSize(20, 30));
    // Counter-clockwise: the top-right corner comes to the top-left.
    EXPECT_EQ(turned.pixel(0, 0), qRgb(29, 0, 0));
}

TEST(FormSheet, KeysFromBoxNamesRoundTripAndOldCodePage)
{
    TempHome home;
    FormSheet sheet;
    sheet.addKeysOf({QStringLiteral("EDIT_TCNO"), QStringLiteral("Edit_ODANO"),
                     QStringLiteral("EDIT_PASS_NO"), QStringLiteral("EDIT_TCNO")});
    ASSERT_EQ(sheet.rows().size(), 4);
    EXPECT_EQ(sheet.rows()[0], FormSheet::Row());
    EXPECT_EQ(sheet.rows()[1].first, QStringLiteral("TCNO"));
    EXPECT_EQ(sheet.rows()[2].first, QStringLiteral("ODANO"));
    EXPECT_EQ(sheet.rows()[3].first, QStringLiteral("PASS_NO"));

    const QString base = FormSheet::basePath(home.path(), QStringLiteral("Öğrenci"));
    sheet.save(base);
    EXPECT_EQ(home.readFile(QStringLiteral("Öğrenci.tnm")),
              QByteArray("=\r\nTCNO=\r\nODANO=\r\nPASS_NO=\r\n"));
    FormSheet loaded;
    loaded.load(base + QStringLiteral(".tnm"));
    EXPECT_EQ(loaded.rows(), sheet.rows());
    EXPECT_EQ(FormSheet::baseOf(base + QStringLiteral(".tnm")), base);

    home.writeFile(QStringLiteral("eski.tnm"), QByteArray("ADI=Ad\xFD\r\nKAN=\r\n"));
    loaded.load(home.file(QStringLiteral("eski.tnm")));
    ASSERT_EQ(loaded.rows().size(), 2);
    EXPECT_EQ(loaded.rows()[0], FormSheet::Row(QStringLiteral("ADI"), QStringLiteral("Adı")));
}

// A sheet's name is a file name in Config/ and can lead nowhere else.
TEST(FormSheet, NameCannotLeaveTheConfigFolder)
{
    const QString config = QStringLiteral("/home/desk/Config");
    for (const char *name : {"../Vesikon", "..", ".", ".gizli", "alt/form", "a\\b", "", "a\nb"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(FormSheet::basePath(config, QString::fromUtf8(name)), EException);
    }
    EXPECT_EQ(FormSheet::basePath(config, QStringLiteral("Öğrenci kartı")),
              config + QStringLiteral("/Öğrenci kartı"));
}
