#include "ZonePages.h"

#include <QFont>
#include <QPainterPath>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QRandomGenerator>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kDpi = 300;
constexpr double kPitch = kDpi / 10.0; // ten characters to the inch

QFont zoneFont()
{
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(
            QStringLiteral("/usr/share/fonts/opentype/ocr-b/OCRB.otf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QStringLiteral("monospace") : families.front();
    }();
    QFont font(family);
    font.setPixelSize(100);
    // Capitals 2.4 mm high, stretched so that one character advances one pitch.
    const QFontMetricsF probe(font);
    const double cap = 2.4 / 25.4 * kDpi;
    font.setPixelSize(static_cast<int>(std::lround(100 * cap / probe.capHeight())));
    const double advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
    font.setStretch(static_cast<int>(std::lround(100 * kPitch / advance)));
    return font;
}

// Grain running across a desk, darker and lighter boards, light falling
// from one corner.
QImage desk(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        const int board = (y / 90) % 2 ? 18 : 0;
        const int grain = static_cast<int>(12 * std::sin(y * 0.35) + random.bounded(10));
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const double light = 0.65 + 0.35 * (double(x) / size.width());
            const int v = static_cast<int>((150 + board + grain) * light);
            row[x] = qRgb(v, static_cast<int>(v * 0.78), static_cast<int>(v * 0.55));
        }
    }
    return image;
}

} // namespace

QImage ZonePages::page(const QStringList &lines, double lineDistanceMm)
{
    const bool card = lines.size() == 3;
    const QSize size = card ? QSize(1011, 638) : QSize(1476, 1039); // ID-1 card, passport page
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(246, 243, 236));
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(40, 40, 60));
    QFont text(QStringLiteral("DejaVu Sans"));
    text.setPixelSize(30);
    p.setFont(text);
    p.drawRect(40, 60, 300, 380); // the photo's frame
    const char *labels[] = {"Surname / Nom", "Given names / Prénoms", "Nationality",
                            "Date of birth"};
    int y = 90;
    for (const char *label : labels) {
        p.drawText(380, y, QString::fromUtf8(label));
        y += 80;
    }
    p.setFont(zoneFont());
    p.setPen(Qt::black);
    const double lineDistance = lineDistanceMm / 25.4 * kDpi;
    double baseline = size.height() - 50 - (lines.size() - 1) * lineDistance;
    for (const QString &line : lines) {
        p.drawText(QPointF(45, baseline), line);
        baseline += lineDistance;
    }
    return image;
}

namespace {
void gaussianBlur(QImage &grey, double sigma);
} // namespace

void ZonePages::capture(const QImage &page, const Capture &how, const QString &path)
{
    const double scale = double(how.dpi) / kDpi;
    const QSizeF pageSize = QSizeF(page.size()) * scale;
    const double margin = how.desk ? 0.25 * pageSize.width() : 20 * scale;
    const QSize canvasSize(static_cast<int>(pageSize.width() + 2 * margin),
                           static_cast<int>(pageSize.height() + 2 * margin));
    QImage canvas = how.desk ? desk(canvasSize) : QImage(canvasSize, QImage::Format_RGB32);
    if (!how.desk)
        canvas.fill(Qt::white);
    // The page's corners where the camera sees them: its right edge, further
    // off, looks shorter.
    const double w = pageSize.width(), h = pageSize.height();
    const double shrink = how.perspective * h / 2;
    const QPolygonF seen = {QPointF(0, 0), QPointF(w, shrink), QPointF(w, h - shrink),
                            QPointF(0, h)};
    const double pw = page.width(), ph = page.height();
    const QPolygonF flat = {QPointF(0, 0), QPointF(pw, 0), QPointF(pw, ph), QPointF(0, ph)};
    QTransform t;
    QTransform::quadToQuad(flat, seen, t);
    // Then turned about its centre, which stays in the canvas's centre.
    t = t * QTransform::fromTranslate(-w / 2, -h / 2) * QTransform().rotate(how.degrees) *
        QTransform::fromTranslate(canvasSize.width() / 2.0, canvasSize.height() / 2.0);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setTransform(t);
    p.drawImage(0, 0, page);
    p.end();
    if (how.blur > 0) {
        canvas = canvas.convertToFormat(QImage::Format_Grayscale8);
        gaussianBlur(canvas, how.blur);
    }
    canvas.setDotsPerMeterX(static_cast<int>(std::lround(how.dpi / 0.0254)));
    canvas.setDotsPerMeterY(canvas.dotsPerMeterX());
    if (how.jpegQuality > 0)
        canvas.save(path, "JPG", how.jpegQuality);
    else
        canvas.save(path, "PNG");
}

namespace {

constexpr double kCapPixels = 2.4 / 25.4 * kDpi;

void gaussianBlur(QImage &grey, double sigma)
{
    const int r = static_cast<int>(std::ceil(3 * sigma));
    std::vector<double> k(2 * r + 1);
    double sum = 0;
    for (int i = -r; i <= r; ++i)
        sum += k[i + r] = std::exp(-i * i / (2 * sigma * sigma));
    const int w = grey.width(), h = grey.height();
    std::vector<double> a(static_cast<std::size_t>(w) * h), b(a.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            a[y * w + x] = grey.constScanLine(y)[x];
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double v = 0;
            for (int i = -r; i <= r; ++i)
                v += k[i + r] * a[y * w + std::clamp(x + i, 0, w - 1)];
            b[y * w + x] = v / sum;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double v = 0;
            for (int i = -r; i <= r; ++i)
                v += k[i + r] * b[std::clamp(y + i, 0, h - 1) * w + x];
            grey.scanLine(y)[x] = static_cast<uchar>(std::clamp(std::lround(v / sum), 0L, 255L));
        }
}

} // namespace

QRect ZonePages::softLineBox(const QString &line, int dpi)
{
    const double scale = double(dpi) / kDpi;
    const double baseline = 3 * kCapPixels * scale;
    return QRect(
        static_cast<int>(3 * kPitch * scale), static_cast<int>(baseline - kCapPixels * scale),
        static_cast<int>(line.size() * kPitch * scale), static_cast<int>(kCapPixels * scale));
}

QImage ZonePages::softLine(const QString &line, int weight, int dpi, double blur)
{
    QImage image(static_cast<int>((line.size() + 6) * kPitch), static_cast<int>(5 * kCapPixels),
                 QImage::Format_Grayscale8);
    image.fill(235);
    QPainterPath path;
    path.addText(QPointF(3 * kPitch, 3 * kCapPixels), zoneFont(), line);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(path, QColor(30, 30, 30));
    if (weight != 0) {
        p.setPen(QPen(weight > 0 ? QColor(30, 30, 30) : QColor(235, 235, 235), std::abs(weight),
                      Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    }
    p.end();
    const double scale = double(dpi) / kDpi;
    QImage seen = image.scaled(static_cast<int>(image.width() * scale),
                               static_cast<int>(image.height() * scale), Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation);
    gaussianBlur(seen, blur);
    return seen;
}
