#pragma once

#include <QString>

class IdentityForm;

/// What a form must hold to be kept as a record: a surname or a document
/// number, so that the record names somebody. A row without either can be
/// found by no search and checked by nobody; it is refused, whether the
/// save comes from "&Kaydet", from a read or from a template. The one
/// exception is the save-only scan ("Sadece Kaydet !"): its image is the
/// record, typed in later.
class RecordContent
{
public:
    /// Empty when the form may be saved; otherwise what is missing, for the
    /// clerk ("Soyadı ya da belge numarası (TC Kimlik No, Pass No, Nüfus Seri
    /// No) yok").
    static QString missing(const IdentityForm &form);
};
