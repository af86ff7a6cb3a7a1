#pragma once

#include <QStringList>

#include <QList>
#include <QString>
#include <QVariant>

class IdentityForm;
class QSqlRecord;
class SqlDialect;

/// Copies between the identity form and a row of KIMLIK, box to column by the
/// name rule, so that a box added as EDIT_<column> needs no code of its own.
class FormRecordMapping
{
public:
    struct ColumnValue {
        QString column;
        QVariant value;
    };

    /// The values the save writes: every non-empty box with a column (never
    /// KIMLIKID); text as it is (see tooLongBoxes), a one-letter code column
    /// its first letter; numbers as whole numbers (0
    /// when not one); dates read day, month, year with `dateSeparator`, a date
    /// that cannot be read leaving its column alone. Booleans are not written.
    static QList<ColumnValue> valuesFromForm(const IdentityForm &form, const SqlDialect &dialect,
                                             const QString &dateSeparator);
    /// Sets every box with a column to the row's value as text (empty values
    /// empty the box); a date shows its time only when that is not midnight.
    static void fillForm(const QSqlRecord &record, IdentityForm &form,
                         const QString &dateSeparator);
    /// A box's date text, with an optional time of day after a blank.
    /// The shown boxes of date columns whose text is no date the store can
    /// keep ("31.02.1986"): saving them would drop the clerk's typing.
    static QStringList unreadableDateBoxes(const IdentityForm &form, const QString &dateSeparator);
    /// The boxes whose text is longer than its column holds: cutting it
    /// would store another name or number than the one shown.
    static QStringList tooLongBoxes(const IdentityForm &form);
    static std::optional<QDateTime> parseDateTime(const QString &text,
                                                  const QString &dateSeparator);
};
