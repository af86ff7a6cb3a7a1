#include "DegradedGlyphs.h"

#include "ocr/plugins/tesseract/ZoneLineImage.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <leptonica/allheaders.h>

#include <algorithm>
#include <cmath>

namespace {

// Drawn this many times finer than the capture, then reduced by area.
constexpr int kOversample = 4;
// The rows the reader compares (ZoneGlyphModel): the capitals with a little
// room above and below.
constexpr int kFirstRow = NormalisedLine::kCapTop - 4;
constexpr int kLastRow = NormalisedLine::kBaseline + 3;
// A blur above this many pixels of the reader's scale (capitals 24 high) is
// heavy: a 100-125 dpi capture with a soft lens.
constexpr double kHeavyBlur = 1.5;
// Cells aligned this far (pixels of the reader's scale) around where they
// were drawn, as the reader searches around its grid.
constexpr int kReach = 2;

std::vector<float> gaussianKernel(double sigma)
{
    const int radius = std::max(1, static_cast<int>(std::ceil(3 * sigma)));
    std::vector<float> k(2 * radius + 1);
    float sum = 0;
    for (int i = -radius; i <= radius; ++i) {
        k[i + radius] = static_cast<float>(std::exp(-i * i / (2 * sigma * sigma)));
        sum += k[i + radius];
    }
    for (float &v : k)
        v /= sum;
    return k;
}

void blur(std::vector<float> &v, int width, int height, double sigma)
{
    if (sigma < 0.05)
        return;
    const std::vector<float> k = gaussianKernel(sigma);
    const int r = static_cast<int>(k.size()) / 2;
    std::vector<float> t(v.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float s = 0;
            for (int i = -r; i <= r; ++i)
                s += k[i + r] * v[y * width + std::clamp(x + i, 0, width - 1)];
            t[y * width + x] = s;
        }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float s = 0;
            for (int i = -r; i <= r; ++i)
                s += k[i + r] * t[std::clamp(y + i, 0, height - 1) * width + x];
            v[y * width + x] = s;
        }
}

// Normalised cross-correlation of a cell window with a template over the
// compared rows.
double correlation(const std::vector<float> &a, const std::vector<float> &b, int width)
{
    double sa = 0, sb = 0, n = 0;
    for (int y = kFirstRow; y <= kLastRow; ++y)
        for (int x = 0; x < width; ++x) {
            sa += a[y * width + x];
            sb += b[y * width + x];
            n += 1;
        }
    const double ma = sa / n, mb = sb / n;
    double ab = 0, aa = 0, bb = 0;
    for (int y = kFirstRow; y <= kLastRow; ++y)
        for (int x = 0; x < width; ++x) {
            const double da = a[y * width + x] - ma, db = b[y * width + x] - mb;
            ab += da * db;
            aa += da * da;
            bb += db * db;
        }
    return aa > 1e-9 && bb > 1e-9 ? ab / std::sqrt(aa * bb) : -1;
}

} // namespace

DegradedGlyphs::DegradedGlyphs(const QFont &font, const QString &alphabet,
                               const std::vector<double> &weights, int cellWidth, int cellHeight,
                               const std::vector<std::vector<float>> &cells)
    : m_font(font), m_alphabet(alphabet), m_weights(weights), m_cellWidth(cellWidth),
      m_cellHeight(cellHeight), m_cells(cells)
{
    const std::size_t groups = alphabet.size() * weights.size() * kBlurGroups;
    m_sums.assign(groups, std::vector<double>(static_cast<std::size_t>(cellWidth) * cellHeight, 0));
    m_counts.assign(groups, 0);
}

double DegradedGlyphs::uniform()
{
    // splitmix64: the same samples on every machine, so the same model.
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) / static_cast<double>(1ull << 53);
}

DegradedGlyphs::Params DegradedGlyphs::drawParams(int line)
{
    Params p;
    p.weight = line % static_cast<int>(m_weights.size());
    p.dpi = 100 + static_cast<int>(100 * uniform());
    p.blur = 0.3 + 1.2 * uniform();
    p.jpeg = uniform() < 0.2 ? 0 : 35 + static_cast<int>(50 * uniform());
    p.ink = static_cast<int>(110 * uniform());
    p.paper = 170 + static_cast<int>(80 * uniform());
    p.noise = 4 * uniform();
    p.offset = uniform();
    return p;
}

bool DegradedGlyphs::average(int lines)
{
    for (int i = 0; i < lines; ++i) {
        // Every character once a line, in an order of its own, so that each
        // meets varied neighbours.
        QString text = m_alphabet;
        for (int k = text.size() - 1; k > 0; --k)
            std::swap(text[k], text[static_cast<int>(uniform() * (k + 1)) % (k + 1)]);
        addLine(text, drawParams(i));
    }
    return *std::min_element(m_counts.begin(), m_counts.end()) > 0;
}

bool DegradedGlyphs::addLine(const QString &text, const Params &p)
{
    // The capture's geometry: ten characters to the inch.
    const double pitch = p.dpi / 10.0;
    const QFontMetricsF metrics(m_font);
    const double fontScale = pitch * kOversample / metrics.horizontalAdvance(QLatin1Char('0'));
    const double cap = metrics.capHeight() * fontScale / kOversample;
    const int margin = static_cast<int>(3 * pitch);
    const int width = static_cast<int>(text.size() * pitch) + 2 * margin;
    const int height = static_cast<int>(4 * cap);
    const double baseline = 2.5 * cap;

    QImage big(width * kOversample, height * kOversample, QImage::Format_Grayscale8);
    big.fill(255);
    QPainterPath path;
    for (int k = 0; k < text.size(); ++k)
        path.addText(QPointF((margin + k * pitch + p.offset) * kOversample / fontScale,
                             baseline * kOversample / fontScale),
                     m_font, QString(text[k]));
    path = QTransform::fromScale(fontScale, fontScale).map(path);
    // Without antialiasing: the reduction by area below gives the edges
    // their grey, and the drawing costs a fraction.
    QPainter painter(&big);
    painter.fillPath(path, Qt::black);
    const double weight = m_weights[p.weight];
    if (weight != 0) {
        painter.setPen(QPen(weight > 0 ? Qt::black : Qt::white,
                            std::abs(weight) * cap * kOversample, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        painter.drawPath(path);
    }
    painter.end();

    std::vector<float> v(static_cast<std::size_t>(width) * height, 0.0f);
    for (int y = 0; y < height * kOversample; ++y) {
        const uchar *row = big.constScanLine(y);
        float *out = v.data() + static_cast<std::size_t>(y / kOversample) * width;
        for (int x = 0; x < width * kOversample; ++x)
            out[x / kOversample] += row[x];
    }
    const float cells = 255.0f * kOversample * kOversample;
    for (float &value : v)
        value = static_cast<float>(p.paper + (p.ink - p.paper) * (1.0f - value / cells));
    blur(v, width, height, p.blur);
    QImage captured(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Sensor noise: a sum of uniforms is near enough a Gaussian.
            const double n = (uniform() + uniform() + uniform() - 1.5) * 2 * p.noise;
            captured.scanLine(y)[x] =
                static_cast<uchar>(std::clamp(std::lround(v[y * width + x] + n), 0L, 255L));
        }
    if (p.jpeg > 0) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImage decoded;
        if (captured.save(&buffer, "JPG", p.jpeg) && decoded.loadFromData(bytes, "JPG"))
            captured = decoded.convertToFormat(QImage::Format_Grayscale8);
    }

    Pix *pix = pixCreate(width, height, 8);
    if (!pix)
        return false;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixSetPixel(pix, x, y, captured.constScanLine(y)[x]);
    const PixelRect box{margin, static_cast<int>(baseline - cap),
                        static_cast<int>(margin + text.size() * pitch),
                        static_cast<int>(std::ceil(baseline))};
    NormalisedLine line;
    const bool cut = CutOutLine(pix, box, cap, line);
    pixDestroy(&pix);
    if (!cut)
        return false;

    // To the model's pitch, as the reader stretches a line before it fits.
    const double factor = m_cellWidth / (pitch * line.m_scale);
    const NormalisedLine cell = line.stretched(factor);
    const int groups = kBlurGroups;
    const int group = p.blur * NormalisedLine::kCapHeight / cap >= kHeavyBlur ? 1 : 0;
    std::vector<float> window(static_cast<std::size_t>(m_cellWidth) * m_cellHeight);
    std::vector<float> best;
    for (int k = 0; k < text.size(); ++k) {
        const int c = m_alphabet.indexOf(text[k]);
        const double pageX = margin + (k + 0.5) * pitch + p.offset;
        const int centre =
            static_cast<int>(std::lround((pageX - line.m_pageLeft) * line.m_scale * factor));
        const std::vector<float> &drawn = m_cells[c * m_weights.size() + p.weight];
        double bestFit = -2;
        for (int dy = -kReach; dy <= kReach; ++dy)
            for (int dx = -kReach; dx <= kReach; ++dx) {
                const int left = centre + dx - m_cellWidth / 2;
                for (int y = 0; y < m_cellHeight; ++y)
                    for (int x = 0; x < m_cellWidth; ++x)
                        window[y * m_cellWidth + x] = cell.at(left + x, y + dy);
                const double fit = correlation(window, drawn, m_cellWidth);
                if (fit > bestFit) {
                    bestFit = fit;
                    best = window;
                }
            }
        const std::size_t slot = (c * m_weights.size() + p.weight) * groups + group;
        for (std::size_t i = 0; i < best.size(); ++i)
            m_sums[slot][i] += best[i];
        ++m_counts[slot];
    }
    return true;
}

std::vector<unsigned char> DegradedGlyphs::templateOf(int c, int w, int g) const
{
    const std::size_t slot = (c * m_weights.size() + w) * kBlurGroups + g;
    std::vector<unsigned char> bytes(m_sums[slot].size(), 255);
    const int n = m_counts[slot];
    if (n == 0) {
        const std::vector<float> &drawn = m_cells[c * m_weights.size() + w];
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<unsigned char>(std::lround(drawn[i] * 255));
        return bytes;
    }
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(
            std::clamp(std::lround(m_sums[slot][i] / n * 255), 0L, 255L));
    return bytes;
}
