#include "recognize/TurkishCardNames.h"

#include "core/Box.h"
#include "core/IdentityForm.h"

#include <QCoreApplication>

#include <algorithm>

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

// Frequent Turkish given names, surnames and names of quarters; far from
// all there are, enough to tell a misread of a frequent one.
const QStringList &listed(TurkishCardNames::List list)
{
    static const QStringList given =
        QString::fromUtf8(
            "MEHMET AHMET MUSTAFA ALİ HÜSEYİN HASAN İBRAHİM İSMAİL OSMAN YUSUF MURAT ÖMER RAMAZAN "
            "HALİL SÜLEYMAN ABDULLAH MAHMUT EMRE BURAK ÇAĞRI OĞUZ GÖKHAN ŞÜKRÜ TUĞRUL İLKER ÜMİT "
            "SERKAN UĞUR YİĞİT DOĞUKAN RECEP KEMAL ORHAN METİN ERKAN ERDAL ENGİN FATİH HAKAN KADİR "
            "CEM CAN ONUR SİNAN VOLKAN TOLGA SERDAR EMİN SELİM KAAN BARIŞ ERCAN ERHAN HAYDAR "
            "CENGİZ "
            "YAŞAR SALİH NURİ ADEM ADNAN ARİF BİLAL BÜLENT CEMAL CELAL DURSUN EYÜP FERHAT FIRAT "
            "GÜRKAN HAMZA HARUN İLHAN KORAY KÜRŞAT LEVENT MELİH MERT NECATİ NEVZAT OKAN ÖZGÜR RIZA "
            "SAMET SEDAT SEFA ŞENOL TAHSİN TANER TARIK TUNCAY TURGUT VEDAT YAVUZ YUNUS ZAFER ZEKİ "
            "EREN ARDA BERK EFE ALPER ANIL BATUHAN ENES FURKAN GÖKAY HÜSNÜ İSA MUSA NİHAT SEZGİN "
            "AYŞE FATMA EMİNE HATİCE ZEYNEP ELİF MERVE ÖZLEM GÜL ŞEYMA BÜŞRA DİLEK SİBEL GÜLŞEN "
            "NURSEL TUĞBA ÇİĞDEM SEVGİ YAĞMUR İPEK SERAP BERNA NİLÜFER HÜLYA ESRA SEMA SEVİM "
            "SONGÜL "
            "ŞENGÜL ŞERİFE HACER HANİFE HAVVA MELEK MELTEM NESRİN NURAY NURTEN PINAR SELMA SULTAN "
            "YASEMİN YELİZ ZEHRA CANAN DENİZ DERYA EBRU ESİN FADİME FERDA FİLİZ GAMZE GÖNÜL GÜLAY "
            "GÜLSÜM GÜLTEN HANDAN İREM KADER KÜBRA LEYLA MEHTAP MERYEM NAZLI NERMİN NİHAL ÖZNUR "
            "RABİA SEDA SEHER SELDA SERPİL SEVDA SİNEM TÜLAY TÜRKAN YETER ZÜBEYDE ASLI BEYZA CEREN "
            "DAMLA DUYGU ECE EDA GİZEM HİLAL İLKNUR İNCİ KEVSER MÜGE NESLİHAN NUR RUKİYE ŞULE TUBA "
            "ÜLKÜ")
            .split(u' ');
    static const QStringList surnames =
        QString::fromUtf8(
            "YILMAZ KAYA DEMİR ŞAHİN ÇELİK YILDIZ YILDIRIM ÖZTÜRK AYDIN ÖZDEMİR ARSLAN DOĞAN KILIÇ "
            "ASLAN ÇETİN KARA KOÇ KURT ÖZKAN ŞİMŞEK POLAT ÖZCAN KORKMAZ ÇAKIR ERDOĞAN GÜNEŞ AKSOY "
            "TÜRKMEN GÜLER BOZKURT KARAAĞAÇ İNCE YAVUZ CAN AKTAŞ KALKAN BULUT KESKİN ÜNAL ACAR "
            "TEKİN ŞEN KAPLAN SARI KAHRAMAN AVCI AYDOĞAN YÜKSEL ÖZER GÜNDOĞDU TAŞ ERDEM ATEŞ UZUN "
            "ÇİFTÇİ TURAN ÖZEN ALTUN DOĞRU KOCA BAYRAM TUNÇ DURMUŞ BİLGİN")
            .split(u' ');
    static const QStringList quarters =
        QString::fromUtf8(
            "CUMHURİYET ATATÜRK YENİ FATİH BAHÇELİEVLER GÜZELYALI İSTİKLAL ÇAMLICA KOŞUYOLU MERKEZ "
            "YEŞİLTEPE ÇAMLIK HÜRRİYET ZAFER GAZİ KURTULUŞ MİMAR SİNAN YAVUZ SELİM YENİCE "
            "CAMİKEBİR "
            "İSMETPAŞA İNÖNÜ BARBAROS KARŞIYAKA YILDIRIM BEYAZIT FEVZİ ÇAKMAK MEVLANA SAKARYA "
            "ÇARŞI "
            "ORTA AŞAĞI YUKARI KÖPRÜBAŞI SELÇUK ESENTEPE GÜLTEPE KOCATEPE YEŞİLYURT ŞEHİTLER")
            .split(u' ');
    switch (list) {
    case TurkishCardNames::List::GivenNames:
        return given;
    case TurkishCardNames::List::Surnames:
        return surnames;
    case TurkishCardNames::List::Quarters:
        break;
    }
    return quarters;
}

// Letters to change, add or drop to turn `a` into `b`.
int editDistance(const QString &a, const QString &b)
{
    QList<int> row(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            row[j] =
                qMin(qMin(row[j] + 1, row[j - 1] + 1), diagonal + (a[i - 1] == b[j - 1] ? 0 : 1));
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

QString TurkishCardNames::withListedMarks(const QString &name, List list)
{
    QStringList words = name.split(u' ', Qt::SkipEmptyParts);
    for (QString &word : words) {
        if (listed(list).contains(word))
            continue;
        const QString wanted = bare(word);
        for (const QString &entry : listed(list))
            if (bare(entry) == wanted) {
                word = entry;
                break;
            }
    }
    return words.join(u' ');
}

bool TurkishCardNames::nearListedName(const QString &name, List list)
{
    for (const QString &word : name.split(u' ', Qt::SkipEmptyParts)) {
        if (listed(list).contains(word))
            continue;
        const QString read = bare(word);
        // One letter off a short name, two off a long one; never a word
        // of two letters, which is near too many.
        const int allowed = read.size() >= 7 ? 2 : 1;
        if (read.size() < 3)
            continue;
        for (const QString &entry : listed(list)) {
            const QString known = bare(entry);
            if (known != read && editDistance(read, known) <= allowed)
                return true;
        }
    }
    return false;
}

bool TurkishCardNames::listedName(const QString &name, List list)
{
    const QStringList words = name.split(u' ', Qt::SkipEmptyParts);
    return !words.isEmpty() && std::all_of(words.cbegin(), words.cend(), [&](const QString &w) {
        return listed(list).contains(w);
    });
}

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
