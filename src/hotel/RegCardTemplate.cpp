#include "hotel/RegCardTemplate.h"

#include "core/EException.h"
#include "core/HomeFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

const int kFormatVersion = 1;

RegCardTemplate::Box textBox(const QString &name, const QString &text, double x, double y,
                             double width, double height, int pixels)
{
    RegCardTemplate::Box box;
    box.name = name;
    box.text = text;
    box.x = x;
    box.y = y;
    box.width = width;
    box.height = height;
    box.fontPixels = pixels;
    return box;
}

QJsonObject boxToJson(const RegCardTemplate::Box &box)
{
    return QJsonObject{
        {QStringLiteral("name"), box.name},
        {QStringLiteral("kind"), box.isField ? QStringLiteral("field") : QStringLiteral("text")},
        {QStringLiteral("text"), box.text},
        {QStringLiteral("x"), box.x},
        {QStringLiteral("y"), box.y},
        {QStringLiteral("width"), box.width},
        {QStringLiteral("height"), box.height},
        {QStringLiteral("font"), box.fontFamily},
        {QStringLiteral("fontPixels"), box.fontPixels},
        {QStringLiteral("bold"), box.bold},
        {QStringLiteral("centred"), box.centred},
        {QStringLiteral("underline"), box.underline}};
}

RegCardTemplate::Box boxFromJson(const QJsonObject &o)
{
    RegCardTemplate::Box box;
    box.name = o.value(QStringLiteral("name")).toString();
    box.isField = o.value(QStringLiteral("kind")).toString() == QLatin1String("field");
    box.text = o.value(QStringLiteral("text")).toString();
    box.x = o.value(QStringLiteral("x")).toDouble();
    box.y = o.value(QStringLiteral("y")).toDouble();
    box.width = o.value(QStringLiteral("width")).toDouble();
    box.height = o.value(QStringLiteral("height")).toDouble();
    box.fontFamily = o.value(QStringLiteral("font")).toString(QStringLiteral("Arial"));
    box.fontPixels = o.value(QStringLiteral("fontPixels")).toInt(13);
    box.bold = o.value(QStringLiteral("bold")).toBool();
    box.centred = o.value(QStringLiteral("centred")).toBool();
    box.underline = o.value(QStringLiteral("underline")).toBool();
    return box;
}

} // namespace

QStringList RegCardTemplate::builtInFields()
{
    return {QStringLiteral("KIMLIKTURU"), QStringLiteral("SERINO"),
            QStringLiteral("SOYADI"),     QStringLiteral("ADI"),
            QStringLiteral("DOGUMYERI"),  QStringLiteral("DOGUMTARIHI")};
}

RegCardTemplate RegCardTemplate::builtIn()
{
    RegCardTemplate card;
    Box title =
        textBox(QStringLiteral("Title"), QStringLiteral("Registration Card"), 0, 5, 190, 8, 24);
    title.centred = true;
    title.underline = true;
    card.boxes.append(title);
    const QList<double> widths = {32, 32, 53, 53, 53, 38};
    const QStringList fields = builtInFields();
    for (int i = 0; i < fields.size(); ++i) {
        const double y = 16 + 8 * i;
        Box label = textBox(QStringLiteral("Label") + fields.at(i), fields.at(i), 1, y, 30, 5, 13);
        label.bold = true;
        Box field = textBox(QStringLiteral("Field") + fields.at(i), fields.at(i), 38, y,
                            widths.at(i), 5, 15);
        field.isField = true;
        card.boxes.append(label);
        card.boxes.append(field);
    }
    return card;
}

QByteArray RegCardTemplate::toJson() const
{
    QJsonArray list;
    for (const Box &box : boxes)
        list.append(boxToJson(box));
    const QJsonObject page{{QStringLiteral("width"), pageSize.width()},
                           {QStringLiteral("height"), pageSize.height()},
                           {QStringLiteral("margin"), margin}};
    const QJsonObject root{{QStringLiteral("format"), QStringLiteral("vesikon-report")},
                           {QStringLiteral("version"), kFormatVersion},
                           {QStringLiteral("page"), page},
                           {QStringLiteral("boxes"), list}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

RegCardTemplate RegCardTemplate::fromJson(const QByteArray &json, QString *error)
{
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parse);
    RegCardTemplate card;
    if (!doc.isObject() || doc.object().value(QStringLiteral("format")).toString() !=
                               QLatin1String("vesikon-report")) {
        if (error)
            *error = doc.isNull() ? parse.errorString() : QStringLiteral("not a report template");
        return card;
    }
    const QJsonObject root = doc.object();
    const QJsonObject page = root.value(QStringLiteral("page")).toObject();
    card.pageSize = QSizeF(page.value(QStringLiteral("width")).toDouble(210),
                           page.value(QStringLiteral("height")).toDouble(297));
    card.margin = page.value(QStringLiteral("margin")).toDouble(10);
    for (const QJsonValue &value : root.value(QStringLiteral("boxes")).toArray())
        card.boxes.append(boxFromJson(value.toObject()));
    if (error)
        error->clear();
    return card;
}

RegCardTemplate RegCardTemplate::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        RaiseError(
            QCoreApplication::translate("RegCardTemplate", "Kart şablonu okunamadı : %1 (%2)")
                .arg(path, file.errorString()));
    QString error;
    RegCardTemplate card = fromJson(file.readAll(), &error);
    if (!error.isEmpty())
        RaiseError(QCoreApplication::translate("RegCardTemplate", "Kart şablonu bozuk : %1 (%2)")
                       .arg(path, error));
    return card;
}

void RegCardTemplate::save(const QString &path) const
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        RaiseError(QCoreApplication::translate("RegCardTemplate", "Klasör yaratılamadı : ") +
                   QFileInfo(path).absolutePath());
    // Written whole or not at all: a half-written template would lose the design.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(toJson()) < 0 || !file.commit())
        RaiseError(
            QCoreApplication::translate("RegCardTemplate", "Kart şablonu yazılamadı : %1 (%2)")
                .arg(path, file.errorString()));
}

QString RegCardTemplate::defaultPath()
{
    return HomeFolder::file(QStringLiteral("Forms/RegCard.json"));
}

QString RegCardTemplate::ensureFile()
{
    const QString path = defaultPath();
    if (!QFileInfo::exists(path))
        builtIn().save(path);
    return path;
}
