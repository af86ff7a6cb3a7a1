#pragma once

class MappingList;
class QTableWidget;

/// A mapping list shown as a table, in the main window and in the mapping
/// dialog alike.
class MappingTable
{
public:
    /// Column titles and widths of a mapping list; cells cannot be edited.
    static void prepare(QTableWidget *table);
    static void show(QTableWidget *table, const MappingList &list);
};
