#pragma once

#include "ocr/SWord.h"

#include <QString>

/// The old card's front ("NÜFUS CÜZDANI") read by its values' shapes and
/// order alone, for a page whose print lies too far from the field table's
/// positions and whose small captions the page reading lost (a desk
/// capture): the identity number heads one column of values, surname,
/// given name, father's and mother's names, rows evenly apart; the row at
/// the foot holds the birthplace and the birth date; the series and its
/// number stand above the identity number.
class OldFrontColumn
{
public:
    explicit OldFrontColumn(const SWords &page);

    QString identityNumber() const { return m_identity; }
    QString surname() const { return m_names[0]; }
    QString givenName() const { return m_names[1]; }
    QString fatherName() const { return m_names[2]; }
    QString motherName() const { return m_names[3]; }
    QString birthPlace() const { return m_place; }
    QString birthDate() const { return m_date; }
    QString series() const { return m_series; }
    QString serialNumber() const { return m_serial; }

private:
    void readNames(const SWords &words, const SWord &identity, const SWord *date);
    void readTop(const SWords &words, const SWord &identity);

    QString m_identity, m_place, m_date, m_series, m_serial;
    QString m_names[4];
};
