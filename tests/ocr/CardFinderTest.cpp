// The card found on a desk photograph and brought upright and to its size:
// on a plain dark desk, and lying on papers printed with dark lines that are
// as light as the card between their lines and touch its edges.

#include "ocr/plugins/tesseract/CardFinder.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <leptonica/allheaders.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A card as a 300 dpi scan shows it: light, a dark photo on the left, a
// title, and two columns of small labels over values in capitals.
QImage drawnCard()
{
    QImage card(1011, 638, QImage::Format_RGB32);
    card.fill(QColor(226, 222, 240));
    QPainter p(&card);
    p.fillRect(QRect(50, 40, 620, 30), QColor(150, 40, 50));
    p.fillRect(QRect(60, 170, 250, 320), QColor(120, 120, 130));
    for (int row = 0; row < 6; ++row) {
        const int y = 120 + row * 78;
        for (const int x : {360, 690}) {
            if (x == 690 && (row == 0 || row == 5))
                continue;
            p.fillRect(QRect(x, y, 110 + (row * 37 + x) % 90, 12), QColor(150, 150, 160));
            p.fillRect(QRect(x, y + 22, 120 + (row * 53 + x) % 140, 30), QColor(30, 30, 40));
        }
    }
    p.end();
    return card;
}

// Sheets of paper printed with rows of dark dashes, askew under the card.
void drawPapers(QPainter &p, const QSize &desk)
{
    for (const auto &[x, y, degrees] : {std::tuple{0.05, 0.02, -24.0}, {0.55, 0.45, 17.0}}) {
        p.save();
        p.translate(desk.width() * x, desk.height() * y);
        p.rotate(degrees);
        const QRect sheet(0, 0, desk.width() * 0.5, desk.height() * 0.62);
        p.fillRect(sheet, QColor(245, 243, 236));
        for (int line = 12; line + 6 < sheet.height(); line += 14)
            for (int dash = 10; dash + 40 < sheet.width(); dash += 52)
                p.fillRect(QRect(dash, line, 40, 6), QColor(25, 25, 25));
        p.restore();
    }
}

// The card photographed on a desk at `scale` of its scan, turned by
// `degrees`, the file tagged 72 dpi as cameras tag it.
QImage photograph(double scale, double degrees, bool papers)
{
    const QImage card = drawnCard();
    const QSize size(qRound(card.width() * scale * 1.9), qRound(card.height() * scale * 2.3));
    QImage desk(size, QImage::Format_RGB32);
    desk.fill(QColor(88, 92, 98));
    QPainter p(&desk);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (papers)
        drawPapers(p, size);
    p.translate(size.width() / 2.0, size.height() / 2.0);
    p.rotate(degrees);
    p.scale(scale, scale);
    p.drawImage(QPointF(-card.width() / 2.0, -card.height() / 2.0), card);
    p.end();
    const int dotsPerMetre = qRound(72 / 0.0254);
    desk.setDotsPerMeterX(dotsPerMetre);
    desk.setDotsPerMeterY(dotsPerMetre);
    return desk;
}

struct PixDeleter {
    void operator()(Pix *pix) const { pixDestroy(&pix); }
};
using PixPtr = std::unique_ptr<Pix, PixDeleter>;

PixPtr toPix(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return PixPtr(pixReadMem(reinterpret_cast<const l_uint8 *>(png.constData()), png.size()));
}

struct Photo {
    const char *name;
    double scale;
    double degrees;
    bool papers;
};

class CardOnADesk : public ::testing::TestWithParam<Photo>
{
};

TEST_P(CardOnADesk, CutOutUprightAndBroughtToItsSize)
{
    const Photo &photo = GetParam();
    const PixPtr page = toPix(photograph(photo.scale, photo.degrees, photo.papers));
    ASSERT_TRUE(page);
    EXPECT_EQ(pixGetXRes(page.get()), 72);
    const PixPtr card(CardFinder::cutOut(page.get()));
    ASSERT_TRUE(card) << "no card found";
    // Cut close and level: the card's own shape with a thin margin of desk.
    // A card left askew, or cut with the papers, is squarer or larger (the
    // readers bear a tenth off the card's width).
    const double cardWidth = 1011 * photo.scale;
    const double width = pixGetWidth(card.get()), height = pixGetHeight(card.get());
    EXPECT_NEAR(width / height, 1.53, 0.08) << width << " × " << height;
    EXPECT_NEAR(width, cardWidth * 1.06, cardWidth * 0.1);

    // Brought to the card's size at 300 dpi whatever the file says.
    pixSetResolution(card.get(), 300, 300);
    const PixPtr scaled(CardFinder::normalised(card.get(), 300));
    ASSERT_TRUE(scaled);
    EXPECT_NEAR(pixGetWidth(scaled.get()), CardFinder::kCardWidthInches * 300, 1011 * 0.08);
}

INSTANTIATE_TEST_SUITE_P(Photos, CardOnADesk,
                         ::testing::Values(Photo{"PlainDeskLevel", 0.5, 0.0, false},
                                           Photo{"PlainDeskTurned", 0.45, -11.0, false},
                                           Photo{"OnPapersTurned", 0.5, 8.0, true},
                                           Photo{"OnPapersNearlyLevel", 0.55, 2.5, true}),
                         [](const ::testing::TestParamInfo<Photo> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
