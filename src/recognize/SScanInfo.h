#pragma once

#include "recognize/Pattern.h"

#include <QList>
#include <QString>

#include <cstdint>

/// One row of a field table: where a field lies relative to the others
/// (in 1/150 inch, image rows growing downward), which identity box receives
/// its text and what the text looks like.
struct SScanInfo {
    std::int32_t x = 0;
    std::int32_t y = 0;
    QString target;                ///< identity-form box name; "EDIT_NULL" is the sink
    const Pattern *ptrn = nullptr; ///< never null in a built table; outlives the table
};

/// A field table. Row order decides ties and overwrites.
using SScanInfos = QList<SScanInfo>;

/// Appends one row at the end of `table`.
void AddScanInfo(SScanInfos &table, std::int32_t x, std::int32_t y, const Pattern &pattern,
                 const QString &target);
