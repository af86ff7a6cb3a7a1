#include "recognize/ZoneVerdict.h"

#include <algorithm>

bool ZoneVerdict::valid() const
{
    return compositeHolds && linesWhole && othersHold &&
           std::all_of(fields.cbegin(), fields.cend(), [](bool holds) { return holds; });
}

void ZoneVerdict::fail(const QString &box)
{
    fields[box] = false;
}

void ZoneVerdict::note(const QString &box, bool holds)
{
    const auto it = fields.constFind(box);
    fields[box] = holds && (it == fields.cend() || *it);
}

void ZoneVerdict::keepOnly(const QStringList &boxes)
{
    for (auto it = fields.begin(); it != fields.end();) {
        if (boxes.contains(it.key())) {
            ++it;
            continue;
        }
        othersHold = othersHold && *it;
        it = fields.erase(it);
    }
}
