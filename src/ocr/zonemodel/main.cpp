// Writes the glyph model of the machine-readable zone reader: every zone
// character (0-9, A-Z, "<") drawn in the OCR-B font as the reader sees a
// character cell after it has straightened and scaled a zone line, in a
// few stroke weights, because printers and card makers print OCR-B lighter
// or heavier than the font draws it; then, per weight, the same characters
// as poor captures show them (100-200 dpi, blurred, JPEG), averaged over
// many drawn and degraded lines: a soft capture fits these far better than
// the sharp drawing, and its look-alikes (8 and S, 0 and O and D, H and M)
// stand further apart on them.
//
//   vesikon-zone-model FONT.otf OUT.glyphs
//
// Run at build time; the model ships beside the engine plugin.

#include "DegradedGlyphs.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// The geometry the reader normalises a line to (ZoneGlyphModel.h).
constexpr int kCapHeight = 24;
constexpr int kCellHeight = 40;
constexpr int kBaseline = 32;
// Drawn this many times larger, then reduced by area, so that the glyphs
// carry the grey edges a scan gives them.
constexpr int kOversample = 8;
// Stroke weights as a share of the capital height: lighter, as drawn, heavier.
constexpr double kWeights[] = {-0.035, 0.0, 0.05};
// Lines of degraded print averaged into the captured templates: enough for
// some forty samples of every character per weight and blur, a few seconds.
constexpr int kDegradedLines = 240;
const QString kAlphabet = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ<");

QImage drawGlyph(const QFont &font, QChar c, double capPixels, int cellWidth, double weight)
{
    QImage big(cellWidth * kOversample, kCellHeight * kOversample, QImage::Format_Grayscale8);
    big.fill(255);
    QPainter painter(&big);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    const QFontMetricsF metrics(font);
    const double advance = metrics.horizontalAdvance(c);
    // The glyph's advance centred in the cell, its baseline on the model's.
    const double x = (cellWidth * kOversample - advance) / 2.0;
    path.addText(QPointF(x, kBaseline * kOversample), font, QString(c));
    painter.fillPath(path, Qt::black);
    const double pen = std::abs(weight) * capPixels;
    if (pen > 0) {
        painter.setPen(QPen(weight > 0 ? Qt::black : Qt::white, pen, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        painter.drawPath(path);
    }
    painter.end();
    return big.scaled(cellWidth, kCellHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: vesikon-zone-model FONT OUT\n");
        return 2;
    }
    const int id = QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[1]));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        std::fprintf(stderr, "vesikon-zone-model: can't load the font %s\n", argv[1]);
        return 1;
    }
    QFont font(families.front());
    font.setPixelSize(200);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF probe(font);
    // Scale the font so that its capitals are kCapHeight × kOversample high.
    const double cap = probe.capHeight();
    font.setPixelSize(static_cast<int>(std::lround(200.0 * kCapHeight * kOversample / cap)));
    const QFontMetricsF metrics(font);
    const double capPixels = metrics.capHeight();
    const int cellWidth =
        static_cast<int>(std::lround(metrics.horizontalAdvance(QLatin1Char('0')) / kOversample));

    const std::vector<double> weights(std::begin(kWeights), std::end(kWeights));
    std::vector<QImage> drawn;
    std::vector<std::vector<float>> cells;
    for (const QChar c : kAlphabet)
        for (const double weight : weights) {
            drawn.push_back(drawGlyph(font, c, capPixels, cellWidth, weight));
            std::vector<float> &cell = cells.emplace_back();
            for (int y = 0; y < kCellHeight; ++y)
                for (int x = 0; x < cellWidth; ++x)
                    cell.push_back(drawn.back().constScanLine(y)[x] / 255.0f);
        }
    QFont plain(families.front());
    plain.setPixelSize(200);
    plain.setHintingPreference(QFont::PreferNoHinting);
    DegradedGlyphs degraded(plain, kAlphabet, weights, cellWidth, kCellHeight, cells);
    if (!degraded.average(kDegradedLines)) {
        std::fprintf(stderr, "vesikon-zone-model: too few degraded samples\n");
        return 1;
    }

    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "vesikon-zone-model: can't write %s\n", argv[2]);
        return 1;
    }
    const int drawnCount = static_cast<int>(weights.size());
    const int templates = drawnCount * (1 + DegradedGlyphs::kBlurGroups);
    QByteArray header = QStringLiteral("VESIKON-ZONE-GLYPHS 2\n%1 %2 %3 %4 %5 %6 %7\n%8\n")
                            .arg(kAlphabet.size())
                            .arg(templates)
                            .arg(cellWidth)
                            .arg(kCellHeight)
                            .arg(kCapHeight)
                            .arg(kBaseline)
                            .arg(drawnCount)
                            .arg(kAlphabet)
                            .toLatin1();
    out.write(header);
    // Per character: the drawn weights first, then each weight's captures.
    for (int c = 0; c < kAlphabet.size(); ++c) {
        for (int w = 0; w < drawnCount; ++w) {
            const QImage &glyph = drawn[c * drawnCount + w];
            for (int y = 0; y < kCellHeight; ++y)
                out.write(reinterpret_cast<const char *>(glyph.constScanLine(y)), cellWidth);
        }
        for (int w = 0; w < drawnCount; ++w)
            for (int g = 0; g < DegradedGlyphs::kBlurGroups; ++g) {
                const std::vector<unsigned char> bytes = degraded.templateOf(c, w, g);
                out.write(reinterpret_cast<const char *>(bytes.data()),
                          static_cast<qint64>(bytes.size()));
            }
    }
    return out.error() == QFile::NoError ? 0 : 1;
}
