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

// The 81 provinces, and the older names an old card may still print
// (İÇEL for Mersin, AFYON for Afyonkarahisar).
const QStringList &provinces()
{
    static const QStringList names =
        QString::fromUtf8(
            "ADANA ADIYAMAN AFYONKARAHİSAR AFYON AĞRI AKSARAY AMASYA ANKARA ANTALYA ARDAHAN ARTVİN "
            "AYDIN BALIKESİR BARTIN BATMAN BAYBURT BİLECİK BİNGÖL BİTLİS BOLU BURDUR BURSA "
            "ÇANAKKALE ÇANKIRI ÇORUM DENİZLİ DİYARBAKIR DÜZCE EDİRNE ELAZIĞ ERZİNCAN ERZURUM "
            "ESKİŞEHİR GAZİANTEP GİRESUN GÜMÜŞHANE HAKKARİ HATAY IĞDIR ISPARTA İSTANBUL İZMİR "
            "KAHRAMANMARAŞ KARABÜK KARAMAN KARS KASTAMONU KAYSERİ KIRIKKALE KIRKLARELİ KIRŞEHİR "
            "KİLİS KOCAELİ KONYA KÜTAHYA MALATYA MANİSA MARDİN MERSİN İÇEL MUĞLA MUŞ NEVŞEHİR "
            "NİĞDE ORDU OSMANİYE RİZE SAKARYA SAMSUN SİİRT SİNOP SİVAS ŞANLIURFA ŞIRNAK "
            "TEKİRDAĞ TOKAT TRABZON TUNCELİ UŞAK VAN YALOVA YOZGAT ZONGULDAK")
            .split(u' ');
    return names;
}

// Capitals without marks, as a reading that lost them spells the place.
QString bare(const QString &text)
{
    QString upper = text.trimmed();
    upper.replace(u'i', u'İ');
    upper.replace(u'ı', u'I');
    return TurkishCardNames::transliterate(upper.toUpper());
}

} // namespace

QString TurkishCardNames::province(const QString &place)
{
    const QString wanted = bare(place);
    if (wanted.isEmpty())
        return QString();
    for (const QString &name : provinces())
        if (bare(name) == wanted)
            return name;
    return QString();
}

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
