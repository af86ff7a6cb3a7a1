#include "RenderedDocuments.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace RenderedDocuments {

namespace {

constexpr int kPixelsPerUnit = 2; // 300 dpi over 1/150 inch

QImage blankPage(int widthPx, int heightPx)
{
    QImage image(widthPx, heightPx, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(11811);
    return image;
}

QFont textFont(int pixelSize, bool bold = true)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// OCR-B scaled so that one character takes `pitchPx`.
QFont zoneFont(double pitchPx)
{
    QFont font(QStringLiteral("OCR B"));
    font.setPixelSize(40);
    const double advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('<'));
    font.setPixelSize(qRound(40 * pitchPx / advance));
    return font;
}

// Draws `text` centred on the table point (x, y) given in 1/150 inch.
void centred(QPainter &p, int x, int y, const QString &text)
{
    const QFontMetricsF m(p.font());
    const double w = m.horizontalAdvance(text);
    p.drawText(QPointF(x * kPixelsPerUnit - w / 2, y * kPixelsPerUnit + m.capHeight() / 2), text);
}

// A small caption above a value, clear of the value's point.
void label(QPainter &p, int x, int y, const QString &text)
{
    const QFont keep = p.font();
    p.setFont(textFont(13, false));
    centred(p, x, y - 24, text);
    p.setFont(keep);
}

} // namespace

QImage zonePage(const QString &header, const QStringList &lines, bool card)
{
    // A passport's data page is 125 × 88 mm, a card 85.6 × 54 mm (at 300 dpi).
    // The old German card (ID-2, 36 characters a line) is wider.
    qsizetype longest = 0;
    for (const QString &line : lines)
        longest = qMax(longest, line.size());
    const int w = card ? qMax(1011, int(30 * longest) + 100) : 1476, h = card ? 638 : 1039;
    QImage image = blankPage(w + 200, h + 200);
    QPainter p(&image);
    p.setPen(Qt::black);
    p.drawRect(100, 100, w, h);
    p.setFont(textFont(34));
    p.drawText(QPointF(160, 190), header);
    p.setFont(textFont(24, false));
    p.drawText(QPointF(560, 300), QStringLiteral("SPECIMEN"));
    // Pitch 2.54 mm; lines 4.2 mm apart, the last one 6 mm above the edge.
    const double pitch = 30.0;
    p.setFont(zoneFont(pitch));
    const double lineStep = 50;
    double y = 100 + h - 70 - lineStep * (lines.size() - 1);
    for (const QString &line : lines) {
        p.drawText(QPointF(100 + (w - pitch * line.size()) / 2, y), line);
        y += lineStep;
    }
    return image;
}

QImage turkishFront(const TurkishFront &c)
{
    QImage image = blankPage(1300, 1000);
    QPainter p(&image);
    p.setPen(Qt::black);
    const int ox = 330, oy = 170; // the identity number's point
    p.drawRect(40, 40, 1220, 900);
    p.setFont(textFont(34));
    centred(p, ox + 60, oy - 110, QStringLiteral("T.C. NÜFUS CÜZDANI"));
    struct Field {
        int dx, dy;
        const char *caption;
        QString value;
    };
    const Field fields[] = {
        {0, 0, "T.C. Kimlik No", c.tcno},
        {6, 42, "Soyadı", c.surname},
        {6, 82, "Adı", c.givenName},
        {6, 122, "Baba Adı", c.father},
        {6, 164, "Ana Adı", c.mother},
        {-90, 203, "Doğum Yeri", c.birthPlace},
        {102, 203, "Doğum Tarihi", c.birthDate},
        {-33, -39, "Seri", c.series},
        {130, -39, "No", c.serialNo},
    };
    for (const Field &f : fields) {
        p.setFont(textFont(24));
        centred(p, ox + f.dx, oy + f.dy, f.value);
        label(p, ox + f.dx, oy + f.dy, QString::fromUtf8(f.caption));
    }
    return image;
}

QImage turkishBack(const TurkishBack &c)
{
    QImage image = blankPage(1300, 1000);
    QPainter p(&image);
    p.setPen(Qt::black);
    const int ox = 330, oy = 250; // the family number's point
    p.drawRect(40, 40, 1220, 900);
    struct Field {
        int dx, dy;
        const char *caption;
        QString value;
    };
    const Field fields[] = {
        {-5, 5, "Aile Sıra No", c.familyNo},
        {-97, -96, "İl", c.province},
        {86, -94, "İlçe", c.district},
        {-3, -48, "MAHALLE-KÖY", c.quarter},
        {-129, 1, "Cilt No", c.volume},
        {120, 0, "Sıra No", c.rowNo},
        {-142, -146, "Medeni Hali", c.marital},
        {-11, -148, "Dini", QStringLiteral("İSLAM")},
        {120, -147, "KAN GRUBU", c.blood},
        {-96, 45, "Verildiği Yer", QStringLiteral("ANKARA")},
        {87, 49, "VERİLİŞ Nedeni", QStringLiteral("DEĞİŞTİRME")},
        {-97, 96, "Kayıt No", QStringLiteral("1234")},
    };
    for (const Field &f : fields) {
        p.setFont(textFont(24));
        centred(p, ox + f.dx, oy + f.dy, f.value);
        label(p, ox + f.dx, oy + f.dy, QString::fromUtf8(f.caption));
    }
    return image;
}

QImage chipFront(const ChipFront &c)
{
    QImage image = blankPage(1011, 638);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setFont(textFont(30));
    p.drawText(QPointF(190, 60), QString::fromUtf8("TÜRKİYE CUMHURİYETİ KİMLİK KARTI"));
    p.setFont(textFont(20));
    p.drawText(QPointF(240, 90), QStringLiteral("REPUBLIC OF TÜRKİYE IDENTITY CARD"));
    p.fillRect(QRect(40, 230, 240, 300), QColor(90, 90, 90));
    struct Field {
        int x, y;
        const char *label;
        QString value;
    };
    const Field fields[] = {
        {40, 150, "T.C. Kimlik No / TR Identity No", c.tcno},
        {320, 150, "Soyadı / Surname", c.surname},
        {320, 225, "Adı / Given Name(s)", c.givenName},
        {320, 300, "Doğum Tarihi / Date of Birth", c.birthDate},
        {620, 300, "Cinsiyeti / Gender", c.sex},
        {320, 375, "Seri No / Document No", c.documentNo},
        {620, 375, "Uyruğu / Nationality", QStringLiteral("T.C./TUR")},
        {320, 450, "Son Geçerlilik / Valid Until", c.expiry},
        {620, 450, "İmza / Signature", QString()},
    };
    for (const Field &f : fields) {
        p.setFont(textFont(16, false));
        p.drawText(QPointF(f.x, f.y), QString::fromUtf8(f.label));
        p.setFont(textFont(28));
        p.drawText(QPointF(f.x, f.y + 36), f.value);
    }
    return image;
}

QImage onDesk(const QImage &card, double scale, double degrees)
{
    const QSize size(qRound(card.width() * scale * 1.8), qRound(card.height() * scale * 2.2));
    QImage desk(size, QImage::Format_RGB32);
    QPainter p(&desk);
    p.fillRect(desk.rect(), QColor(150, 95, 55));
    // The wood's grain: darker streaks across the desk.
    for (int y = 0; y < size.height(); y += 7)
        p.fillRect(QRect(0, y, size.width(), 2), QColor(125, 78, 44));
    p.setRenderHint(QPainter::SmoothPixmapTransform);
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

} // namespace RenderedDocuments
