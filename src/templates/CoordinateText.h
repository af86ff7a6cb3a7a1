#pragma once

#include <QRect>
#include <QString>

/// A rectangle as the template store writes it: "left,top,right,bottom",
/// decimal integers, no blanks, right and bottom inclusive.
namespace CoordinateText {

QString format(const QRect &rect);
/// Reads four integers separated by commas (blanks around a number are
/// allowed). Raises EException naming the value when it is not that, as a
/// failed number conversion would.
QRect parse(const QString &value);

} // namespace CoordinateText
