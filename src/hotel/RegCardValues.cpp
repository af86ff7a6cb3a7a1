#include "hotel/RegCardValues.h"

#include "core/DateText.h"
#include "store/SqlDialect.h"

#include <QSqlField>

RegCardRenderer::Values RegCardValues::of(const QSqlRecord &record, const QString &dateSeparator)
{
    RegCardRenderer::Values values;
    for (int i = 0; i < record.count(); ++i) {
        const QSqlField field = record.field(i);
        const QVariant value = field.value();
        QString text = value.isNull() ? QString() : value.toString().trimmed();
        if (field.name().contains(QLatin1String("TARIH"), Qt::CaseInsensitive)) {
            const std::optional<QDateTime> date = storedDateTime(value);
            text = date && date->isValid() ? DateText::format(date->date(), dateSeparator) : text;
        }
        values.insert(field.name().toUpper(), text);
    }
    // The card's names follow the guest card's columns: the document's kind,
    // and its number (a passport's own number when the record has no series).
    values.insert(QStringLiteral("KIMLIKTURU"), values.value(QStringLiteral("BELGETIPI")));
    if (values.value(QStringLiteral("SERINO")).isEmpty())
        values.insert(QStringLiteral("SERINO"), values.value(QStringLiteral("PASS_NO")));
    return values;
}
