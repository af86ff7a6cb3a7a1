#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

/// A form sheet of the "Kimlik Tanit" dialog: a list of keys (identity box
/// names less everything through the first underscore) with values, stored
/// as N.tnm in the Config folder beside the sample images N_ON.jpg and
/// N_ARKA.jpg. The recognition never reads form sheets.
class FormSheet
{
public:
    using Row = QPair<QString, QString>;

    /// One row with empty key and value, as a new sheet starts.
    FormSheet();

    const QList<Row> &rows() const { return m_rows; }
    /// Appends a row with an empty value for every box name whose key the
    /// list does not have yet, in the given order.
    void addKeysOf(const QStringList &boxNames);
    /// Back to the one empty row.
    void clear();

    /// "EDIT_TCNO" → "TCNO", "Edit_ODANO" → "ODANO".
    static QString keyOf(const QString &boxName);
    /// The sheet's base path (without ending) in `configFolder`; raises for a
    /// name that is no plain file name (a folder, "..", a leading dot).
    static QString basePath(const QString &configFolder, const QString &name);

    /// Writes base.tnm (lines "key=value", CR LF, UTF-8). Raises EException.
    void save(const QString &base) const;
    /// Reads a .tnm file, replacing every row (UTF-8, or Windows-1254 when it
    /// is not valid UTF-8). Raises EException.
    void load(const QString &tnmPath);
    /// The base of a .tnm path: the path up to the first ".tnm".
    static QString baseOf(const QString &tnmPath);

private:
    QList<Row> m_rows;
};
