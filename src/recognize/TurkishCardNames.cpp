#include "recognize/TurkishCardNames.h"

#include "core/Box.h"
#include "core/IdentityForm.h"

#include <QCoreApplication>

namespace {

void mergeOne(IdentityForm &form, const QString &box, const QString &front, const QString &zone)
{
    if (front.isEmpty()) {
        form.setText(box, zone);
        return;
    }
    form.setText(box, front);
    if (!zone.isEmpty() && TurkishCardNames::transliterate(front) != zone)
        form.setDoubtful(box, true,
                         QCoreApplication::translate("TurkishCardNames",
                                                     "Ön yüzdeki yazılış bölgedekiyle uyuşmuyor"));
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

QString TurkishCardNames::printedWithTurkishLetters(const SWords &words, const QString &zoneName)
{
    const QStringList wanted = zoneName.split(u' ', Qt::SkipEmptyParts);
    if (wanted.isEmpty())
        return QString();
    const QString zone = wanted.join(u' ');
    for (const SWord &w : words) {
        const QStringList printed = w.text.split(u' ', Qt::SkipEmptyParts);
        for (qsizetype i = 0; i + wanted.size() <= printed.size(); ++i) {
            const QString run = printed.mid(i, wanted.size()).join(u' ');
            if (run != zone && transliterate(run) == zone)
                return run;
        }
    }
    return QString();
}

void TurkishCardNames::restoreFromPage(IdentityForm &form, const SWords &words)
{
    for (const QString &box : {Box::Surname, Box::GivenName}) {
        const QString printed = printedWithTurkishLetters(words, form.text(box));
        if (printed.isEmpty())
            continue;
        const bool doubtful = form.doubtful(box);
        const QString reason = form.doubtReason(box);
        form.setText(box, printed);
        form.setDoubtful(box, doubtful, reason);
    }
}
