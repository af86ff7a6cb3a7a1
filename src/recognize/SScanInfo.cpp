#include "recognize/SScanInfo.h"

void AddScanInfo(SScanInfos &table, std::int32_t x, std::int32_t y, const Pattern &pattern,
                 const QString &target)
{
    table.append(SScanInfo{x, y, target, &pattern});
}
