#pragma once

#include <QFont>
#include <QString>

#include <cstdint>
#include <vector>

/// The zone characters as poor captures show them to the reader: lines of
/// OCR-B drawn at 100-200 dpi in a lighter, a plain and a heavier print,
/// blurred, darkened or faded, JPEG-compressed, then cut out and scaled by
/// the reader's own line cutter. Each character cell is aligned on its
/// drawn template and averaged per print weight and degree of blur: the
/// templates a blurred capture is fitted best by.
class DegradedGlyphs
{
public:
    /// `cells[c * weights + w]`: the drawn template (cellWidth × cellHeight,
    /// 0 ink, 255 paper) of character c in weight w, to align samples on.
    DegradedGlyphs(const QFont &font, const QString &alphabet, const std::vector<double> &weights,
                   int cellWidth, int cellHeight, const std::vector<std::vector<float>> &cells);

    /// Blur groups per weight: mild (about 150 dpi and sharper) and heavy.
    static constexpr int kBlurGroups = 2;

    /// Draws `lines` lines of degraded print and averages them. False when
    /// too few cells could be cut (the averages then stay the drawn ones).
    bool average(int lines);

    /// The averaged template of character c, weight w, blur group g, as
    /// bytes of the cell (0 ink, 255 paper).
    std::vector<unsigned char> templateOf(int c, int w, int g) const;

private:
    struct Params {
        int dpi = 150;
        double blur = 0.8; // Gaussian sigma, pixels of the capture
        int jpeg = 60;     // quality, 0 for none
        int ink = 40;      // grey of full ink
        int paper = 230;   // grey of paper
        double noise = 3;  // grey levels of sensor noise
        int weight = 1;    // index into the weights
        double offset = 0; // sub-pixel shift of the line, in pixels
    };
    Params drawParams(int line);
    double uniform();
    bool addLine(const QString &text, const Params &p);

    QFont m_font;
    QString m_alphabet;
    std::vector<double> m_weights;
    int m_cellWidth;
    int m_cellHeight;
    const std::vector<std::vector<float>> &m_cells;
    // Sums of aligned cells and their counts, per character, weight, group.
    std::vector<std::vector<double>> m_sums;
    std::vector<int> m_counts;
    std::uint64_t m_state = 0x9E3779B97F4A7C15ull;
};
