#pragma once

#include "store/SqlDialect.h"

#include <QString>
#include <QStringList>

/// The hotel database statements whose SQL differs between servers.
class HotelStatements
{
public:
    /// Advances the guest-card counter and yields, as its one row and column,
    /// the number it held before: one statement, so that no other client of
    /// the hotel system can take the same number in between. No row when the
    /// counter row is missing.
    static QString takeCardNumber(const SqlDialect &dialect);
    /// The declared size in characters of MISAFIR.KIMLIKON as one value;
    /// empty for SQLite, which keeps text of any length.
    static QString imageColumnSize(const SqlDialect &dialect);
    /// Widens both image-path columns of MISAFIR to 250 characters.
    static QStringList widenImageColumns(const SqlDialect &dialect);
    /// Marks one reservation (KNO as the parameter) checked in, only while it
    /// is still reserved and has a room.
    static QString checkIn();
};
