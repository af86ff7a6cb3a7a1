#pragma once

#include "ocr/SWord.h"

#include <QString>

#include <optional>

/// The new card's front read by its values' shapes and arrangement alone,
/// for the fields whose labels the page reading lost (small print on a
/// photographed card): the values stand in one column right of the photo,
/// surname, given name, birth date, document number, expiry from top to
/// bottom; the birth date is the column's first date. The identity number
/// is the eleven-digit value, the sex the "E/M" or "K/F".
class ChipFrontColumn
{
public:
    /// `givenLabel`, where the page shows the given name's label, divides
    /// the names above the birth date: the surname stands above it, the
    /// given name below (one of them may be lost).
    explicit ChipFrontColumn(const SWords &page, const std::optional<SWord> &givenLabel = {});

    QString surname() const { return m_surname; }
    QString givenName() const { return m_given; }
    QString birthDate() const { return m_birth; }
    QString documentNumber() const { return m_number; }
    QString expiry() const { return m_expiry; }
    QString identityNumber() const { return m_identity; }
    QString sex() const { return m_sex; }
    /// The short word right of the birth date on its line, where the sex
    /// stands, read as it was ("KWF", "KIR"); empty when there is none.
    QString sexByPlace() const { return m_sexByPlace; }

    /// A name as the card prints it: capital letters only, at least two.
    static bool nameShape(const QString &text);
    /// A name with the marks the page reading set at its ends ("ÇAKIR.",
    /// "-KOÇ") dropped.
    static QString nameText(const QString &text);
    /// A phrase of more than one word that holds one of a label's words
    /// ("M TARİHİ" of "DOĞUM TARİHİ / DATE OF BIRTH"): a label's remains.
    static bool holdsLabelWord(const SWord &word);

private:
    void readColumn(const SWords &words, const SWord &birth,
                    const std::optional<SWord> &givenLabel);
    void readSexByPlace(const SWords &words, const SWord &birth);

    SWords m_words;
    QString m_surname, m_given, m_birth, m_number, m_expiry, m_identity, m_sex, m_sexByPlace;
};
