#include "templates/CoordinateText.h"

#include "core/EException.h"
#include "core/MessageText.h"

#include <QStringList>

namespace CoordinateText {

QString format(const QRect &rect)
{
    return QStringLiteral("%1,%2,%3,%4")
        .arg(rect.left())
        .arg(rect.top())
        .arg(rect.right())
        .arg(rect.bottom());
}

QRect parse(const QString &value)
{
    const QStringList parts = value.split(QLatin1Char(','));
    int numbers[4] = {};
    bool ok = parts.size() == 4;
    for (int i = 0; ok && i < 4; ++i)
        numbers[i] = parts[i].trimmed().toInt(&ok);
    if (!ok)
        RaiseError(
            QStringLiteral("'%1' is not a valid integer value").arg(MessageText::oneLine(value)));
    return QRect(QPoint(numbers[0], numbers[1]), QPoint(numbers[2], numbers[3]));
}

} // namespace CoordinateText
