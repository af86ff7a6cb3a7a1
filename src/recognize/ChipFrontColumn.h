#pragma once

#include "ocr/SWord.h"

#include <QString>

/// The new card's front read by its values' shapes and arrangement alone,
/// for the fields whose labels the page reading lost (small print on a
/// photographed card): the values stand in one column right of the photo,
/// surname, given name, birth date, document number, expiry from top to
/// bottom; the birth date is the column's first date. The identity number
/// is the eleven-digit value, the sex the "E/M" or "K/F".
class ChipFrontColumn
{
public:
    explicit ChipFrontColumn(const SWords &page);

    QString surname() const { return m_surname; }
    QString givenName() const { return m_given; }
    QString birthDate() const { return m_birth; }
    QString documentNumber() const { return m_number; }
    QString expiry() const { return m_expiry; }
    QString identityNumber() const { return m_identity; }
    QString sex() const { return m_sex; }

    /// A name as the card prints it: capital letters only, at least two.
    static bool nameShape(const QString &text);

private:
    void readColumn(const SWords &words, const SWord &birth);

    SWords m_words;
    QString m_surname, m_given, m_birth, m_number, m_expiry, m_identity, m_sex;
};
