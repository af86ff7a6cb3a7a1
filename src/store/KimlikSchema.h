#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/// What a column of KIMLIK holds; decides its SQL type per dialect and how a
/// box's text is written into it.
enum class ColumnKind {
    AutoIncrement,
    Text,
    Memo,
    Binary,
    SmallInt,
    Integer,
    Float,
    DateTime,
    Boolean
};

/// One declared column of KIMLIK.
struct KimlikColumn {
    QString name;
    ColumnKind kind;
    int size = 0;     ///< characters, text columns only
    QString title;    ///< caption in the record list, as the translation's source
    int displayWidth; ///< in characters; 0 for none declared
};

/// The table of identity records as the program declares it: 52 columns in
/// declaration order (which is also the order the schema upgrade adds them).
class KimlikSchema
{
public:
    static const QList<KimlikColumn> &columns();
    /// Case-insensitive; null when the table declares no such column.
    static const KimlikColumn *find(const QString &name);
    /// The record grid's columns, left to right.
    static const QStringList &gridOrder();
    /// Pixel widths the grid sets; columns not listed size by their display width.
    static int gridPixelWidth(const QString &column);
    /// The caption of a column in the interface's language: its title, else its name.
    static QString caption(const QString &column);
    /// Column of a form box by the name rule: drop through the first
    /// underscore; if that is no column, drop through the next one too. The
    /// telephone box is kept in TEL, where the hotel transfer reads it.
    static QString columnForBox(const QString &boxName);
};
