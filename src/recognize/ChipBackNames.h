#pragma once

#include "ocr/SWord.h"

#include <QString>

/// The parents' names on the new card's back read by their places alone,
/// for a page whose small labels the page reading lost (a desk capture):
/// the mother's and the father's names share the top row above the zone,
/// the mother's on the left, the issuing office below hers; or the three
/// stand in one column, mother, father, office.
class ChipBackNames
{
public:
    explicit ChipBackNames(const SWords &page);

    QString mother() const { return m_mother; }
    QString father() const { return m_father; }

private:
    QString m_mother, m_father;
};
