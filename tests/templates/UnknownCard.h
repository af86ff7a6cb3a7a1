#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

// A membership card no built-in reader knows, drawn at 300 dpi: a caption
// per field and its value, each value in its own rectangle.
namespace UnknownCard {

struct Field {
    QString box; // identity box the value belongs to
    QString value;
    QRect rect; // where the value lies, with a margin, in image pixels
};

/// The card's fields with the given values (box → value, in order).
QList<Field> fields(const QList<QPair<QString, QString>> &values);
QImage render(const QList<Field> &fields);
/// Five fields of one card.
QList<Field> sample(int which = 0);

} // namespace UnknownCard
