#include "recognize/ChipBackNames.h"

#include "recognize/ChipFrontColumn.h"
#include "recognize/LabelledValue.h"

#include <algorithm>

namespace {

int middleOf(const SWord &w)
{
    return (w.y1 + w.y2) / 2;
}

bool zoneLine(const SWord &w)
{
    return w.text.contains(QStringLiteral("<<"));
}

} // namespace

ChipBackNames::ChipBackNames(const SWords &page)
{
    int zoneTop = -1;
    for (const SWord &w : page)
        if (zoneLine(w) && (zoneTop < 0 || w.y1 < zoneTop))
            zoneTop = w.y1;
    // Without the zone the page is no card's back this reads.
    if (zoneTop < 0)
        return;
    QList<const SWord *> names;
    for (const SWord &w : page)
        if (w.y2 < zoneTop && ChipFrontColumn::nameShape(w.text.trimmed()) &&
            !LabelledValue::isLabel(w) && w.text.trimmed().size() >= 3)
            names.append(&w);
    if (names.size() < 2)
        return;
    std::sort(names.begin(), names.end(), [](auto a, auto b) { return a->y1 < b->y1; });
    // The top row: the names whose middles lie within the topmost one's
    // height of it. Only a row of exactly two tells which name is whose.
    const SWord &top = *names.front();
    QList<const SWord *> row;
    for (const SWord *w : names)
        if (std::abs(middleOf(*w) - middleOf(top)) <= std::max(1, top.y2 - top.y1))
            row.append(w);
    if (row.size() == 2) {
        std::sort(row.begin(), row.end(), [](auto a, auto b) { return a->x1 < b->x1; });
        m_mother = row[0]->text.trimmed();
        m_father = row[1]->text.trimmed();
        return;
    }
    // Some prints stack the three in one column: mother, father, office.
    // Only all three read tell which is which.
    if (names.size() != 3 || row.size() != 1)
        return;
    const int h = std::max(1, top.y2 - top.y1);
    for (const SWord *w : names)
        if (std::abs(w->x1 - top.x1) > 2 * h)
            return;
    m_mother = names[0]->text.trimmed();
    m_father = names[1]->text.trimmed();
}
