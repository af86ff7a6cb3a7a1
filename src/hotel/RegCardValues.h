#pragma once

#include "hotel/RegCardRenderer.h"

#include <QSqlRecord>

/// The values a registration card shows for one identity record (KIMLIK row),
/// under the names its data fields use: the built-in six (KIMLIKTURU,
/// SERINO, SOYADI, ADI, DOGUMYERI, DOGUMTARIHI) and every KIMLIK column by
/// its own name, for designed cards.
class RegCardValues
{
public:
    /// Dates as dd.mm.yyyy with `dateSeparator`.
    static RegCardRenderer::Values of(const QSqlRecord &record, const QString &dateSeparator);
};
