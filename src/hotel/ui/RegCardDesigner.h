#pragma once

#include "hotel/RegCardRenderer.h"
#include "hotel/RegCardTemplate.h"

#include <QDialog>

class QLabel;
class QTableWidget;
class UserPrompts;

/// A small designer for the registration card: every box of the template as
/// a row (kind, text or field, position and size in mm, font), a live
/// preview beside it, saved to the file the template was loaded from.
class RegCardDesigner : public QDialog
{
    Q_OBJECT

public:
    RegCardDesigner(RegCardTemplate card, QString path, RegCardRenderer::Values values,
                    UserPrompts &prompts, QWidget *parent = nullptr);

    /// The template as the table now describes it.
    RegCardTemplate currentTemplate() const;
    /// Writes it to the template's file; false (and an error shown) on failure.
    bool save();

protected:
    /// Dragging a box on the preview moves it; with Shift held it resizes it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointF pageMm(const QPoint &labelPoint) const;
    int boxAt(const QPointF &mm) const;
    void setCell(int row, int column, double value);
    void fillTable();
    void addBox();
    void removeBox();
    void refreshPreview();

    RegCardTemplate m_card;
    QString m_path;
    RegCardRenderer::Values m_values;
    UserPrompts &m_prompts;
    QTableWidget *m_table;
    QLabel *m_preview;
    bool m_filling = false;
    int m_dragRow = -1;
    QPointF m_dragStart; // mm
    QRectF m_dragBox;    // mm, as the drag began
};
