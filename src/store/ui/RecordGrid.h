#pragma once

#include <QTableView>

class RecordList;

/// The grid of the record list: whole-row selection, no editing, maroon
/// bold titles, the widths of the list's columns, and its current row kept in
/// step with the list's.
class RecordGrid : public QTableView
{
    Q_OBJECT

public:
    explicit RecordGrid(RecordList &list, QWidget *parent = nullptr);

Q_SIGNALS:
    void showRequested();   ///< a double click on a row
    void forgetRequested(); ///< "Kalıcı Olarak Sil" from the row's context menu

private:
    void applyWidths();
    void fitNames();
    void followList(int row);

    RecordList &m_list;
};
