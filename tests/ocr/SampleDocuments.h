#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

/// One line of text drawn on a sample, with where it landed in pixels.
struct SampleLine {
    QString text;
    QRect pixels;
};

/// A page drawn for the OCR tests and benchmarks: black text on white.
struct SampleDocument {
    QImage image;
    int dpi = 300;
    QList<SampleLine> lines;
};

namespace SampleDocuments {
/// Lines of text (one per entry) in a sans font of `pointSize`, at the given
/// size in millimetres.
SampleDocument lines(const QStringList &texts, QSizeF millimetres, int dpi, double pointSize);
/// An identity card sized page (85.6 x 54 mm) with labels and values.
SampleDocument idCard(int dpi = 300);
/// A passport data page (125 x 88 mm) with its two-line machine-readable zone.
SampleDocument passportPage(int dpi = 300);
/// Writes the image with its resolution recorded, as a scan would be.
bool save(const SampleDocument &document, const QString &path);
} // namespace SampleDocuments
