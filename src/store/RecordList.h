#pragma once

#include "store/SearchCriteria.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QSqlRecord>

#include <optional>

class Clock;
class IdentityDatabase;
class UserPrompts;

/// The record list: the search criteria, the rows of the last search (the
/// grid's columns, oldest first), the current row and the commands on it.
/// Every search is a close followed by an open, after which the current row
/// is the last one. At most `RowLimit` rows, the newest, are held, so that a
/// search over years does not pull the whole table into memory.
class RecordList : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int RowLimit = 10000;

    RecordList(IdentityDatabase &database, const Clock &clock, QString dateSeparator,
               QObject *parent = nullptr);

    const SearchCriteria &criteria() const { return m_criteria; }
    void setCriteria(const SearchCriteria &criteria);
    /// Empties the five text criteria, unchecks both boxes, both days today;
    /// the list is not searched again.
    void resetCriteria();

    /// Runs the search; raises EException with the database's error, leaving
    /// the list closed.
    void open();
    void close();
    bool isOpen() const { return m_open; }
    /// More rows matched than the list holds.
    bool truncated() const { return m_truncated; }

    int currentRow() const { return m_current; }
    void setCurrentRow(int row);
    std::optional<qint64> currentId() const;
    /// Makes the listed row of `id` current; false when it is not listed.
    bool selectId(qint64 id);
    /// A column's stored value in a row (by column name, any case).
    QVariant value(int row, const QString &column) const;

    /// Marks the current row deleted, or restores it, after the clerk's Yes
    /// (the question names the guest and the record; "Hayır" is its default);
    /// then searches again. Returns the confirmation for the status line
    /// ("Silindi (No 5) : AYŞE YILMAZ"), empty when nothing changed. Nothing
    /// happens without a current row.
    QString toggleDeleted(UserPrompts &prompts);
    /// Sets every never-set deleted mark to "not deleted".
    void repairDeleted();

    /// Rows not yet transferred get their own colour while this is on.
    void setColourPending(bool on);
    bool colourPending() const { return m_colourPending; }
    /// Background of a row by the colour rule; none means the window colour.
    static std::optional<QColor> rowBackground(bool deleted, bool pending, bool colourPending,
                                               int recordNumber);
    /// A stored value as the list and the form show it.
    static QString displayText(const QVariant &value, const QString &column,
                               const QString &dateSeparator);

    // QAbstractTableModel
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

Q_SIGNALS:
    void criteriaChanged();
    void opened();
    void currentChanged(int row);

private:
    bool isDeleted(int row) const;

    IdentityDatabase &m_database;
    const Clock &m_clock;
    QString m_dateSeparator;
    SearchCriteria m_criteria;
    QList<QVariantList> m_rows;
    bool m_open = false;
    bool m_truncated = false;
    bool m_colourPending = true;
    int m_current = -1;
};
