#include "hotel/RegCardRenderer.h"

#include "core/EException.h"

#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

// Font heights are given in screen pixels (96 per inch).
constexpr double kMmPerPixel = 25.4 / 96.0;

void paintBox(QPainter &painter, const RegCardTemplate::Box &box, const QString &text,
              const QPointF &origin, double dotsPerMm)
{
    const QRectF rect(origin.x() + box.x * dotsPerMm, origin.y() + box.y * dotsPerMm,
                      box.width * dotsPerMm, box.height * dotsPerMm);
    QFont font(box.fontFamily);
    font.setPixelSize(qMax(1, qRound(box.fontPixels * kMmPerPixel * dotsPerMm)));
    font.setBold(box.bold);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const Qt::Alignment align = (box.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
    // Text taller than its box still shows: cut it only at the box's sides.
    const QRectF textRect(rect.left(), rect.top() - rect.height(), rect.width(), rect.height() * 3);
    painter.save();
    painter.setClipRect(QRectF(rect.left(), textRect.top(), rect.width(), textRect.height()));
    painter.drawText(textRect, int(align) | Qt::TextSingleLine, text);
    painter.restore();
    if (box.underline)
        painter.drawLine(QLineF(rect.bottomLeft(), rect.bottomRight()));
}

} // namespace

void RegCardRenderer::paint(QPainter &painter, const RegCardTemplate &card, const Values &values,
                            double dotsPerMm)
{
    const QPointF origin(card.margin * dotsPerMm, card.margin * dotsPerMm);
    for (const RegCardTemplate::Box &box : card.boxes) {
        const QString text = box.isField ? values.value(box.text.toUpper()) : box.text;
        paintBox(painter, box, text, origin, dotsPerMm);
    }
}

QImage RegCardRenderer::image(const RegCardTemplate &card, const Values &values, double dotsPerMm)
{
    QImage page((card.pageSize * dotsPerMm).toSize(), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paint(painter, card, values, dotsPerMm);
    return page;
}

void RegCardRenderer::writePdf(const RegCardTemplate &card, const Values &values,
                               const QString &path)
{
    {
        // QPdfWriter reports no error of its own; find out first whether the file can be made.
        QFile probe(path);
        if (!probe.open(QIODevice::WriteOnly))
            RaiseError(QCoreApplication::translate("RegCardRenderer", "PDF yazılamadı : %1 (%2)")
                           .arg(path, probe.errorString()));
    }
    QPdfWriter writer(path);
    writer.setCreator(QStringLiteral("Vesikon"));
    writer.setTitle(QStringLiteral("Registration Card"));
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(card.pageSize, QPageSize::Millimeter),
                                     QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    if (!painter.isActive())
        RaiseError(QCoreApplication::translate("RegCardRenderer", "PDF yazılamadı : ") + path);
    paint(painter, card, values, writer.resolution() / 25.4);
}
