#include "SampleDocuments.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr double kMmPerInch = 25.4;

int toPixels(double mm, int dpi)
{
    return qRound(mm * dpi / kMmPerInch);
}

struct Line {
    QString text;
    double xMm;
    double yMm;
    double pointSize;
    QString family;
};

SampleDocument draw(const QList<Line> &lines, QSizeF millimetres, int dpi)
{
    SampleDocument doc;
    doc.dpi = dpi;
    doc.image = QImage(toPixels(millimetres.width(), dpi), toPixels(millimetres.height(), dpi),
                       QImage::Format_Grayscale8);
    doc.image.fill(Qt::white);
    const int dotsPerMeter = qRound(dpi / 0.0254);
    doc.image.setDotsPerMeterX(dotsPerMeter);
    doc.image.setDotsPerMeterY(dotsPerMeter);
    QPainter painter(&doc.image);
    painter.setPen(Qt::black);
    for (const Line &line : lines) {
        QFont font(line.family);
        font.setPixelSize(qRound(line.pointSize * dpi / 72.0));
        painter.setFont(font);
        const QFontMetrics metrics(font);
        const QPoint baseline(toPixels(line.xMm, dpi), toPixels(line.yMm, dpi));
        painter.drawText(baseline, line.text);
        doc.lines.append({line.text, metrics.tightBoundingRect(line.text).translated(baseline)});
    }
    return doc;
}

} // namespace

namespace SampleDocuments {

SampleDocument lines(const QStringList &texts, QSizeF millimetres, int dpi, double pointSize)
{
    QList<Line> list;
    double y = 8 + pointSize * 0.35;
    for (const QString &text : texts) {
        list.append({text, 6, y, pointSize, QStringLiteral("DejaVu Sans")});
        y += pointSize * 0.35 * 2.2;
    }
    return draw(list, millimetres, dpi);
}

SampleDocument idCard(int dpi)
{
    const QString sans = QStringLiteral("DejaVu Sans");
    const QList<Line> lines = {
        {QStringLiteral("TÜRKİYE CUMHURİYETİ KİMLİK KARTI"), 18, 7, 9, sans},
        {QStringLiteral("T.C. Kimlik No"), 30, 15, 6, sans},
        {QStringLiteral("12345678950"), 30, 20, 9, sans},
        {QStringLiteral("Soyadı"), 30, 26, 6, sans},
        {QStringLiteral("YILMAZ"), 30, 31, 8, sans},
        {QStringLiteral("Adı"), 30, 37, 6, sans},
        {QStringLiteral("AYŞE GÜL"), 30, 42, 8, sans},
        {QStringLiteral("Doğum Tarihi"), 30, 48, 6, sans},
        {QStringLiteral("01.01.1985"), 30, 52, 8, sans},
    };
    return draw(lines, QSizeF(85.6, 54), dpi);
}

SampleDocument passportPage(int dpi)
{
    const QString sans = QStringLiteral("DejaVu Sans");
    const QString ocrb = QStringLiteral("OCR B");
    const QList<Line> lines = {
        {QStringLiteral("TÜRKİYE CUMHURİYETİ"), 40, 8, 10, sans},
        {QStringLiteral("PASAPORT PASSPORT"), 40, 14, 8, sans},
        {QStringLiteral("Soyadı Surname"), 40, 22, 6, sans},
        {QStringLiteral("YILMAZ"), 40, 27, 9, sans},
        {QStringLiteral("Adı Given names"), 40, 33, 6, sans},
        {QStringLiteral("AYŞE"), 40, 38, 9, sans},
        {QStringLiteral("Doğum tarihi Date of birth"), 40, 44, 6, sans},
        {QStringLiteral("01 OCA/JAN 1985"), 40, 49, 9, sans},
        {QStringLiteral("Geçerlilik tarihi Date of expiry"), 40, 55, 6, sans},
        {QStringLiteral("01 OCA/JAN 2030"), 40, 60, 9, sans},
        {QStringLiteral("P<TURYILMAZ<<AYSE<<<<<<<<<<<<<<<<<<<<<<<<<<<"), 5, 75, 10, ocrb},
        {QStringLiteral("U123456784TUR8501019F3001019<<<<<<<<<<<<<<04"), 5, 82, 10, ocrb},
    };
    return draw(lines, QSizeF(125, 88), dpi);
}

bool save(const SampleDocument &document, const QString &path)
{
    return document.image.save(path);
}

} // namespace SampleDocuments
