#include "store/KimlikSchema.h"

#include "core/Box.h"

#include <QCoreApplication>
#include <QHash>

namespace {

using K = ColumnKind;

// Names and places as long as documents print them (a passport's visual
// zone holds more than its machine-readable one): the 25 characters of the
// old table cut real guests' names.
constexpr int kNameSize = 100;

QList<KimlikColumn> buildColumns()
{
    const auto text = [](const char *name, int size, const char *title, int width) {
        return KimlikColumn{QString::fromLatin1(name), K::Text, size, QString::fromUtf8(title),
                            width};
    };
    const auto date = [](const char *name, const char *title) {
        return KimlikColumn{QString::fromLatin1(name), K::DateTime, 0, QString::fromUtf8(title),
                            25};
    };
    return {
        {QStringLiteral("KIMLIKID"), K::AutoIncrement, 0, QStringLiteral("ID"), 6},
        text("BELGETIPI", 30, QT_TRANSLATE_NOOP("KimlikSchema", "Belge Tipi"), 21),
        text("SERI", 15, QT_TRANSLATE_NOOP("KimlikSchema", "Seri"), 8),
        text("SERINO", 15, QT_TRANSLATE_NOOP("KimlikSchema", "Seri No"), 10),
        text("TCNO", 25, QT_TRANSLATE_NOOP("KimlikSchema", "TC No"), 18),
        text("SOYADI", kNameSize, QT_TRANSLATE_NOOP("KimlikSchema", "Soyadı"), 17),
        text("ADI", kNameSize, QT_TRANSLATE_NOOP("KimlikSchema", "Adı"), 13),
        text("BABAADI", kNameSize, QT_TRANSLATE_NOOP("KimlikSchema", "Baba Adı"), 17),
        text("ANAADI", kNameSize, QT_TRANSLATE_NOOP("KimlikSchema", "Ana Adı"), 35),
        text("DOGUMYERI", kNameSize, QT_TRANSLATE_NOOP("KimlikSchema", "Doğum Yeri"), 35),
        date("DOGUMTARIHI", QT_TRANSLATE_NOOP("KimlikSchema", "D. Tarihi")),
        text("MEDENIHALI", 1, QT_TRANSLATE_NOOP("KimlikSchema", "Mhali"), 6),
        text("DINI", 15, QT_TRANSLATE_NOOP("KimlikSchema", "Dini"), 21),
        text("KANGRUBU", 10, QT_TRANSLATE_NOOP("KimlikSchema", "Kan Gurubu"), 14),
        text("NKO_IL", 15, QT_TRANSLATE_NOOP("KimlikSchema", "NKO_IL"), 21),
        text("NKO_ILCE", 20, QT_TRANSLATE_NOOP("KimlikSchema", "NKO_ILCE"), 28),
        text("NKO_MAHALLEKOY", 20, QT_TRANSLATE_NOOP("KimlikSchema", "NKO_MAHALLEKOY"), 28),
        text("NKO_CILTNO", 8, QT_TRANSLATE_NOOP("KimlikSchema", "NKO_CILTNO"), 16),
        text("NKO_AILESIRANO", 8, QT_TRANSLATE_NOOP("KimlikSchema", "NKO_AILESIRANO"), 21),
        text("NKO_SIRANO", 8, QT_TRANSLATE_NOOP("KimlikSchema", "NKO_SIRANO"), 16),
        text("C_VERILDIGIYER", 15, QT_TRANSLATE_NOOP("KimlikSchema", "C_VERILDIGIYER"), 21),
        text("C_VERILISNEDENI", 15, QT_TRANSLATE_NOOP("KimlikSchema", "C_VERILISNEDENI"), 22),
        text("C_KAYITNO", 10, QT_TRANSLATE_NOOP("KimlikSchema", "C_KAYITNO"), 14),
        date("C_VERILISTARIHI", QT_TRANSLATE_NOOP("KimlikSchema", "C_VERILISTARIHI")),
        text("SB_VERILDIGIILILCE", 15, QT_TRANSLATE_NOOP("KimlikSchema", "SB_VERILDIGIILILCE"), 24),
        text("SB_BELGENO", 15, QT_TRANSLATE_NOOP("KimlikSchema", "SB_BELGENO"), 21),
        text("SB_SINIF", 5, QT_TRANSLATE_NOOP("KimlikSchema", "SB_SINIF"), 11),
        text("SB_DUZENLEYEN", 15, QT_TRANSLATE_NOOP("KimlikSchema", "SB_DUZENLEYEN"), 21),
        date("SB_VERILDIGITARIH", QT_TRANSLATE_NOOP("KimlikSchema", "SB_VERILDIGITARIH")),
        date("KAYITZAMANI", QT_TRANSLATE_NOOP("KimlikSchema", "KAYITZAMANI")),
        text("KAYITEDEN", 30, QT_TRANSLATE_NOOP("KimlikSchema", "KAYITEDEN"), 42),
        text("KAYITNOTU", 255, QT_TRANSLATE_NOOP("KimlikSchema", "KAYITNOTU"), 357),
        text("CEP", 20, QT_TRANSLATE_NOOP("KimlikSchema", "CEP"), 28),
        text("ONYUZ", 255, QT_TRANSLATE_NOOP("KimlikSchema", "ONYUZ"), 357),
        text("ARKAYUZ", 255, QT_TRANSLATE_NOOP("KimlikSchema", "ARKAYUZ"), 357),
        text("PASS_NO", 50, QT_TRANSLATE_NOOP("KimlikSchema", "Pass No"), 70),
        date("PASS_EXPIRE", QT_TRANSLATE_NOOP("KimlikSchema", "PASS_EXPIRE")),
        text("PASS_UYRUK", 15, QT_TRANSLATE_NOOP("KimlikSchema", "Uyruk"), 21),
        text("PASS_CINSIYET", 15, QT_TRANSLATE_NOOP("KimlikSchema", "Cins"), 21),
        text("TEL", 50, QT_TRANSLATE_NOOP("KimlikSchema", "TEL"), 70),
        text("EMAIL", 50, QT_TRANSLATE_NOOP("KimlikSchema", "EMAIL"), 70),
        text("ADRES", 200, QT_TRANSLATE_NOOP("KimlikSchema", "ADRES"), 280),
        text("ODANO", 50, QT_TRANSLATE_NOOP("KimlikSchema", "ODANO"), 70),
        date("CITARIHI", QT_TRANSLATE_NOOP("KimlikSchema", "CITARIHI")),
        date("COUTTARIHI", QT_TRANSLATE_NOOP("KimlikSchema", "COUTTARIHI")),
        text("YAKINLARI", 200, QT_TRANSLATE_NOOP("KimlikSchema", "YAKINLARI"), 280),
        date("TARIH", QT_TRANSLATE_NOOP("KimlikSchema", "Tarih")),
        date("SAAT", QT_TRANSLATE_NOOP("KimlikSchema", "Saat")),
        {QStringLiteral("SILINDI"), K::Boolean, 0,
         QString::fromUtf8(QT_TRANSLATE_NOOP("KimlikSchema", "SILINDI")), 9},
        text("PASS_NATIONALID", 50, QT_TRANSLATE_NOOP("KimlikSchema", "PASS_NATIONALID"), 70),
        text("PASS_IDNO", 50, QT_TRANSLATE_NOOP("KimlikSchema", "PASS_IDNO"), 70),
        {QStringLiteral("AKTARILDI"), K::Integer, 0,
         QString::fromUtf8(QT_TRANSLATE_NOOP("KimlikSchema", "AKTARILDI")), 0},
    };
}

QHash<QString, int> buildIndex()
{
    QHash<QString, int> index;
    const QList<KimlikColumn> &all = KimlikSchema::columns();
    for (int i = 0; i < all.size(); ++i)
        index.insert(all[i].name, i);
    return index;
}

} // namespace

const QList<KimlikColumn> &KimlikSchema::columns()
{
    static const QList<KimlikColumn> all = buildColumns();
    return all;
}

const KimlikColumn *KimlikSchema::find(const QString &name)
{
    static const QHash<QString, int> index = buildIndex();
    const auto it = index.constFind(name.toUpper());
    return it == index.constEnd() ? nullptr : &columns()[*it];
}

const QStringList &KimlikSchema::gridOrder()
{
    static const QStringList order = {
        QStringLiteral("KIMLIKID"),
        QStringLiteral("TARIH"),
        QStringLiteral("SAAT"),
        QStringLiteral("SOYADI"),
        QStringLiteral("ADI"),
        QStringLiteral("BELGETIPI"),
        QStringLiteral("PASS_NO"),
        QStringLiteral("TCNO"),
        QStringLiteral("DOGUMTARIHI"),
        QStringLiteral("PASS_UYRUK"),
        QStringLiteral("DOGUMYERI"),
        QStringLiteral("AKTARILDI"),
        QStringLiteral("BABAADI"),
        QStringLiteral("ANAADI"),
        QStringLiteral("MEDENIHALI"),
        QStringLiteral("DINI"),
        QStringLiteral("KANGRUBU"),
        QStringLiteral("NKO_IL"),
        QStringLiteral("SERI"),
        QStringLiteral("SERINO"),
        QStringLiteral("NKO_ILCE"),
        QStringLiteral("NKO_MAHALLEKOY"),
        QStringLiteral("NKO_CILTNO"),
        QStringLiteral("NKO_AILESIRANO"),
        QStringLiteral("NKO_SIRANO"),
        QStringLiteral("C_VERILDIGIYER"),
        QStringLiteral("C_VERILISNEDENI"),
        QStringLiteral("C_KAYITNO"),
        QStringLiteral("C_VERILISTARIHI"),
        QStringLiteral("SB_VERILDIGIILILCE"),
        QStringLiteral("SB_BELGENO"),
        QStringLiteral("SB_SINIF"),
        QStringLiteral("SB_DUZENLEYEN"),
        QStringLiteral("SB_VERILDIGITARIH"),
        QStringLiteral("KAYITZAMANI"),
        QStringLiteral("KAYITEDEN"),
        QStringLiteral("KAYITNOTU"),
        QStringLiteral("CEP"),
        QStringLiteral("ONYUZ"),
        QStringLiteral("ARKAYUZ"),
        QStringLiteral("PASS_EXPIRE"),
        QStringLiteral("PASS_CINSIYET"),
        QStringLiteral("TEL"),
        QStringLiteral("EMAIL"),
        QStringLiteral("ADRES"),
        QStringLiteral("ODANO"),
        QStringLiteral("CITARIHI"),
        QStringLiteral("COUTTARIHI"),
        QStringLiteral("YAKINLARI"),
        QStringLiteral("SILINDI"),
        QStringLiteral("PASS_NATIONALID"),
        QStringLiteral("PASS_IDNO"),
    };
    return order;
}

int KimlikSchema::gridPixelWidth(const QString &column)
{
    static const QHash<QString, int> widths = {
        {QStringLiteral("TARIH"), 81},       {QStringLiteral("SAAT"), 49},
        {QStringLiteral("SOYADI"), 93},      {QStringLiteral("BELGETIPI"), 113},
        {QStringLiteral("PASS_NO"), 81},     {QStringLiteral("TCNO"), 93},
        {QStringLiteral("DOGUMTARIHI"), 77}, {QStringLiteral("PASS_UYRUK"), 45},
        {QStringLiteral("DOGUMYERI"), 90},   {QStringLiteral("AKTARILDI"), 90},
        {QStringLiteral("ANAADI"), 105},
    };
    const QString upper = column.toUpper();
    if (const auto it = widths.constFind(upper); it != widths.constEnd())
        return *it;
    // Everything after ANAADI in the grid is 90 pixels wide.
    const QStringList &order = gridOrder();
    const int position = order.indexOf(upper);
    return position > order.indexOf(QStringLiteral("ANAADI")) ? 90 : 0;
}

QString KimlikSchema::caption(const QString &column)
{
    const KimlikColumn *c = find(column);
    if (!c)
        return column;
    if (c->title.isEmpty())
        return c->name;
    return QCoreApplication::translate("KimlikSchema", c->title.toUtf8().constData());
}

QString KimlikSchema::columnForBox(const QString &boxName)
{
    if (boxName.compare(Box::Phone, Qt::CaseInsensitive) == 0)
        return QStringLiteral("TEL");
    QString name = boxName.mid(boxName.indexOf(QLatin1Char('_')) + 1);
    if (!find(name)) {
        const int next = name.indexOf(QLatin1Char('_'));
        if (next >= 0)
            name = name.mid(next + 1);
    }
    const KimlikColumn *column = find(name);
    return column ? column->name : QString();
}
