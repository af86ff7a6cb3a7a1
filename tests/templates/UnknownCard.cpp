#include "UnknownCard.h"

#include <QFont>
#include <QPainter>

namespace UnknownCard {

namespace {

constexpr int kWidth = 1240;
constexpr int kHeight = 780;
constexpr int kLeft = 420;
constexpr int kTop = 150;
constexpr int kRowHeight = 110;

QFont font(int pixels, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

} // namespace

QList<Field> fields(const QList<QPair<QString, QString>> &values)
{
    QList<Field> result;
    for (int i = 0; i < values.size(); ++i) {
        const QRect rect(kLeft - 20, kTop + i * kRowHeight - 20, 720, 90);
        result.append({values[i].first, values[i].second, rect});
    }
    return result;
}

QImage render(const QList<Field> &list)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(11811);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    p.setFont(font(40, true));
    p.drawText(QRect(0, 30, kWidth, 70), Qt::AlignCenter, QStringLiteral("ÜYELİK KARTI"));
    for (const Field &f : list) {
        p.setFont(font(26, false));
        p.drawText(QRect(60, f.rect.top() + 20, 320, 50), Qt::AlignLeft | Qt::AlignVCenter,
                   f.box.mid(5).toLower() + QLatin1Char(':'));
        p.setFont(font(44, true));
        p.drawText(f.rect.adjusted(20, 15, -20, -15), Qt::AlignLeft | Qt::AlignVCenter, f.value);
    }
    return image;
}

QList<Field> sample(int which)
{
    if (which == 1)
        return fields({{QStringLiteral("EDIT_SOYADI"), QStringLiteral("DEMIRCI")},
                       {QStringLiteral("EDIT_ADI"), QStringLiteral("BURAK")},
                       {QStringLiteral("EDIT_TCNO"), QStringLiteral("30597214866")},
                       {QStringLiteral("EDIT_DOGUMTARIHI"), QStringLiteral("22.04.1987")},
                       {QStringLiteral("EDIT_DOGUMYERI"), QStringLiteral("KONYA")}});
    return fields({{QStringLiteral("EDIT_SOYADI"), QStringLiteral("KARAKAYA")},
                   {QStringLiteral("EDIT_ADI"), QStringLiteral("SELMA")},
                   {QStringLiteral("EDIT_TCNO"), QStringLiteral("48213650972")},
                   {QStringLiteral("EDIT_DOGUMTARIHI"), QStringLiteral("07.11.1992")},
                   {QStringLiteral("EDIT_DOGUMYERI"), QStringLiteral("ANKARA")}});
}

} // namespace UnknownCard
