#pragma once

#include "hotel/RegCardTemplate.h"

#include <QImage>
#include <QMap>
#include <QString>

class QPainter;

/// Draws a registration card template with its field values. Logic only:
/// the same drawing goes to a printer, a PDF file or a preview image.
class RegCardRenderer
{
public:
    using Values = QMap<QString, QString>;

    /// Draws one page. The painter's origin is the page's top-left corner and
    /// `dotsPerMm` its device resolution. A field without a value stays empty.
    static void paint(QPainter &painter, const RegCardTemplate &card, const Values &values,
                      double dotsPerMm);
    /// The page as an image (white background), for previews.
    static QImage image(const RegCardTemplate &card, const Values &values, double dotsPerMm);
    /// Writes the page as a PDF file; raises EException when it cannot be written.
    static void writePdf(const RegCardTemplate &card, const Values &values, const QString &path);
};
