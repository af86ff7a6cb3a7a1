#include "core/ImageOps.h"

#include <gtest/gtest.h>

TEST(ImageOps, PositiveAnglesTurnCounterClockwise)
{
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 0, 0)); // red on the left
    image.setPixel(1, 0, qRgb(0, 0, 255));
    const QImage ccw = ImageOps::rotate(image, 90);
    ASSERT_EQ(ccw.size(), QSize(1, 2));
    EXPECT_EQ(ccw.pixel(0, 1), qRgb(255, 0, 0)) << "the left edge goes to the bottom";
    const QImage cw = ImageOps::rotateByCode(image, 2);
    EXPECT_EQ(cw.pixel(0, 0), qRgb(255, 0, 0)) << "-90: the left edge goes to the top";
    EXPECT_EQ(ImageOps::rotateByCode(image, 3).pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(ImageOps::rotateByCode(image, 7), image);
}

TEST(ImageOps, AutoCropCutsOnlyThePureWhiteMargin)
{
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(5, 2, qRgb(254, 255, 255)); // not pure white: kept
    image.setPixel(12, 7, qRgb(0, 0, 0));
    const QImage cropped = ImageOps::autoCropWhite(image);
    EXPECT_EQ(cropped.size(), QSize(8, 6));
    EXPECT_EQ(cropped.pixel(0, 0), qRgb(254, 255, 255));
    QImage white(5, 5, QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(ImageOps::autoCropWhite(white).size(), QSize(5, 5));
}
