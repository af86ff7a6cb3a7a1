#include "recognize/ZoneKind.h"

#include "recognize/Aligner.h"

namespace {

ZoneFormat formatOf(MrzKind layout)
{
    switch (layout) {
    case MrzKind::Passport:
        return ZoneFormat::TD3;
    case MrzKind::German:
        return ZoneFormat::TD2;
    case MrzKind::Belgian:
        break;
    }
    return ZoneFormat::TD1;
}

// Code letter, code letter or filler, then the state: a capital and two
// capitals or fillers ("D<<" is Germany).
QString stateOf(const QString &line1, ZoneFormat format)
{
    const int length = format == ZoneFormat::TD1 ? 30 : format == ZoneFormat::TD2 ? 36 : 44;
    const QString tpl = QStringLiteral("DEDEE") + QString(length - 5, u'G');
    QString state = AlignToTemplate(tpl, MrzParser::removeSpaces(line1)).mid(2, 3);
    state.remove(u'<');
    return state;
}

} // namespace

ZoneKind ZoneKind::classify(MrzKind layout, const QStringList &lines)
{
    ZoneKind z;
    z.format = formatOf(layout);
    const QString line1 = MrzParser::removeSpaces(lines.value(0));
    z.state = stateOf(line1, z.format);
    const bool visa = line1.startsWith(u'V') && z.format != ZoneFormat::TD1;
    if (visa)
        z.kind = Kind::Visa;
    else if (z.format == ZoneFormat::TD3)
        z.kind = Kind::Passport;
    else if (z.state.isEmpty() || z.state.contains(u'_'))
        // No state to go by: the layout the tables found decides, as before.
        z.kind = z.format == ZoneFormat::TD2 ? Kind::German : Kind::Belgian;
    else if (z.state == QLatin1String("BEL"))
        z.kind = Kind::Belgian;
    else if (z.state == QLatin1String("D"))
        z.kind = Kind::German;
    else if (z.state == QLatin1String("TUR"))
        z.kind = Kind::TurkishCard;
    else
        z.kind = Kind::OtherCard;
    return z;
}

QString ZoneKind::typeText(Kind kind)
{
    switch (kind) {
    case Kind::Passport:
        return QStringLiteral("PASAPORT");
    case Kind::German:
        return QStringLiteral("Alman Kimliği");
    case Kind::Belgian:
        return QStringLiteral("Belçika Kimliği");
    case Kind::TurkishCard:
        return QStringLiteral("T.C. Kimlik Kartı");
    case Kind::OtherCard:
        return QStringLiteral("Kimlik Kartı");
    case Kind::Visa:
        break;
    }
    return QStringLiteral("Vize");
}

bool ZoneKind::hasOwnParser() const
{
    // The German parser knows the two-line card, the Belgian one the
    // three-line card; today's three-line German card and a Belgian card of
    // another size go by the standard positions.
    return kind == Kind::Passport || (kind == Kind::Visa && format == ZoneFormat::TD3) ||
           (kind == Kind::German && format == ZoneFormat::TD2) ||
           (kind == Kind::Belgian && format == ZoneFormat::TD1);
}

MrzKind ZoneKind::ownParser() const
{
    if (format == ZoneFormat::TD2)
        return MrzKind::German;
    return format == ZoneFormat::TD1 ? MrzKind::Belgian : MrzKind::Passport;
}
