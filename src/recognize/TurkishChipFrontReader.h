#pragma once

#include "ocr/SWord.h"

#include <QString>

class IdentityForm;

/// The front of the new Turkish identity card (the chip card): each value
/// stands under its bilingual label. Read into the record of its back when
/// the form holds that same card's back, else into a cleared form.
class TurkishChipFrontReader
{
public:
    TurkishChipFrontReader(IdentityForm &form, QString dateSeparator);

    /// The page shows this side (see ChipFrontEvidence).
    static bool recognises(const SWords &words);
    /// True when the form holds this same card's back: the front joins its
    /// record, so the form is not emptied before the front is read.
    bool joinsFormsCard(const SWords &words) const;
    void read(const SWords &words);
    /// True when the last read joined the card's back already in the form.
    bool joinedBack() const { return m_joined; }

    static QString typeText() { return QStringLiteral("T.C. Kimlik Kartı"); }

private:
    bool holdsBackOf(const QString &number) const;
    /// `doubt`: why a date read stays marked; empty for none.
    void takeDate(const QString &box, const QString &read, bool zoneMayHaveIt,
                  const QString &doubt);
    /// `read`: the sex by its label or shape; `byPlace`: the word where it stands.
    void takeSex(const QString &read, const QString &byPlace);
    /// `doubt`: why the value stays marked; empty for none.
    void takeUnlessZoneHasIt(const QString &box, const QString &value, const QString &doubt);

    IdentityForm &m_form;
    QString m_separator;
    bool m_joined = false;
};
