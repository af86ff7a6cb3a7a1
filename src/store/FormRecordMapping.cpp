#include "store/FormRecordMapping.h"

#include "core/DateText.h"
#include "core/IdentityForm.h"
#include "store/KimlikSchema.h"
#include "store/RecordList.h"
#include "store/SqlDialect.h"

#include <QSqlRecord>

std::optional<QDateTime> FormRecordMapping::parseDateTime(const QString &text,
                                                          const QString &dateSeparator)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.size() > 2)
        return std::nullopt;
    const std::optional<QDate> day = DateText::parse(parts[0], dateSeparator);
    if (!day)
        return std::nullopt;
    QTime time(0, 0);
    if (parts.size() == 2) {
        time = QTime::fromString(parts[1], QStringLiteral("HH:mm:ss"));
        if (!time.isValid())
            time = QTime::fromString(parts[1], QStringLiteral("HH:mm"));
        if (!time.isValid())
            return std::nullopt;
    }
    return QDateTime(*day, time);
}

QStringList FormRecordMapping::unreadableDateBoxes(const IdentityForm &form,
                                                   const QString &dateSeparator)
{
    QStringList names;
    for (const IdentityForm::Box &box : form.boxes()) {
        if (box.text.trimmed().isEmpty())
            continue;
        const KimlikColumn *column = KimlikSchema::find(KimlikSchema::columnForBox(box.name));
        if (column && column->kind == ColumnKind::DateTime &&
            !parseDateTime(box.text, dateSeparator))
            names.append(box.name);
    }
    return names;
}

QStringList FormRecordMapping::tooLongBoxes(const IdentityForm &form)
{
    QStringList names;
    for (const IdentityForm::Box &box : form.boxes()) {
        const KimlikColumn *column = KimlikSchema::find(KimlikSchema::columnForBox(box.name));
        if (column && column->kind == ColumnKind::Text && column->size > 1 &&
            box.text.size() > column->size)
            names.append(box.name);
    }
    return names;
}

QList<FormRecordMapping::ColumnValue>
FormRecordMapping::valuesFromForm(const IdentityForm &form, const SqlDialect &dialect,
                                  const QString &dateSeparator)
{
    QList<ColumnValue> result;
    for (const IdentityForm::Box &box : form.boxes()) {
        if (box.text.isEmpty())
            continue;
        const KimlikColumn *column = KimlikSchema::find(KimlikSchema::columnForBox(box.name));
        if (!column)
            continue;
        switch (column->kind) {
        case ColumnKind::Text:
            // A one-letter code column (marital status) keeps the word's
            // first letter, which is the code; any other text goes whole.
            result.append({column->name, column->size == 1 ? box.text.left(1) : box.text});
            break;
        case ColumnKind::SmallInt:
        case ColumnKind::Integer:
        case ColumnKind::Float: {
            bool ok = false;
            const qlonglong number = box.text.trimmed().toLongLong(&ok);
            result.append({column->name, ok ? number : 0});
            break;
        }
        case ColumnKind::DateTime:
            if (const auto stamp = parseDateTime(box.text, dateSeparator))
                result.append({column->name, dialect.dateTimeValue(*stamp)});
            break;
        case ColumnKind::AutoIncrement:
        case ColumnKind::Boolean:
        case ColumnKind::Memo:
        case ColumnKind::Binary:
            break;
        }
    }
    return result;
}

void FormRecordMapping::fillForm(const QSqlRecord &record, IdentityForm &form,
                                 const QString &dateSeparator)
{
    for (const QString &name : form.names()) {
        const QString column = KimlikSchema::columnForBox(name);
        if (column.isEmpty() || record.indexOf(column) < 0)
            continue;
        form.setText(name, RecordList::displayText(record.value(column), column, dateSeparator));
    }
}
