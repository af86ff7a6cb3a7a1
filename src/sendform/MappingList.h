#pragma once

#include <QList>
#include <QString>

class IdentityForm;

/// The field mapping: ordered rows of a field name ("TCNO") and a place
/// ("text 1;3;2": the control's class, a blank, its index path), as the
/// mapping file Config/PostInfo2.cfg keeps them.
///
/// The file is plain text, one "key=value" line per row, CR LF line ends, no
/// byte-order mark. A file that is not valid UTF-8 is Windows-1254 (brought
/// from the old Windows program) and is written back in it.
class MappingList
{
public:
    struct Row {
        QString key;
        QString value;
    };

    /// The list a fresh editor holds: one row with empty key and value.
    static MappingList initial();
    /// Reads the file; a missing file gives an empty list. Throws EException
    /// when the file exists but cannot be read.
    static MappingList load(const QString &path);
    /// Replaces the file. Throws EException with the system's message on failure.
    void save(const QString &path) const;

    /// The field name of a box: its name less everything through the first "_".
    static QString keyForBox(const QString &boxName);
    /// Appends an empty row for every box of the form whose key is missing
    /// (keys compared without regard to case), in the form's order.
    void appendMissingBoxes(const IdentityForm &form);

    const QList<Row> &rows() const { return m_rows; }
    int size() const { return static_cast<int>(m_rows.size()); }
    void setValue(int row, const QString &value) { m_rows[row].value = value; }
    void append(const QString &key, const QString &value) { m_rows.append(Row{key, value}); }
    void clear() { m_rows.clear(); }
    /// The value of the first row with `key` (without regard to case), or empty.
    QString valueOf(const QString &key) const;

private:
    int indexOf(const QString &key, Qt::CaseSensitivity cs) const;

    QList<Row> m_rows;
    bool m_cp1254 = false;
};
