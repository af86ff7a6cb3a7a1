#include "TurkishCardNames.h"

#include "Box.h"
#include "IdentityForm.h"

namespace {

void mergeOne(IdentityForm &form, const QString &box, const QString &front, const QString &zone)
{
    if (front.isEmpty()) {
        form.setText(box, zone);
        return;
    }
    form.setText(box, front);
    if (!zone.isEmpty() && TurkishCardNames::transliterate(front) != zone)
        form.setDoubtful(box, true);
}

} // namespace

QString TurkishCardNames::transliterate(const QString &name)
{
    QString out = name;
    out.replace(u'Ç', u'C');
    out.replace(u'Ğ', u'G');
    out.replace(u'İ', u'I');
    out.replace(u'Ö', u'O');
    out.replace(u'Ş', u'S');
    out.replace(u'Ü', u'U');
    return out;
}

void TurkishCardNames::merge(IdentityForm &form, const QString &frontSurname,
                             const QString &frontGiven, const QString &zoneSurname,
                             const QString &zoneGiven)
{
    mergeOne(form, Box::Surname, frontSurname, zoneSurname);
    mergeOne(form, Box::GivenName, frontGiven, zoneGiven);
}
