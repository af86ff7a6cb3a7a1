#pragma once

#include "sendform/FieldMapper.h"

#include <QCursor>
#include <QDialog>

class IdentityForm;
class QLabel;
class QTableWidget;
class UserPrompts;
class WindowSystem;

/// "Form Ayarla": the clerk drags the target icon onto each control of the
/// other program's window, one mapping row after the other.
class TFFormAyar : public QDialog
{
    Q_OBJECT

public:
    TFFormAyar(WindowSystem &windows, UserPrompts &prompts, const IdentityForm &form,
               const QString &mappingFile, QWidget *parent = nullptr);

    /// Prepares the dialog before it is shown.
    void kur();
    FieldMapper &mapper() { return m_mapper; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLayout();
    void showRows();
    void showTarget();
    void VLESelectCell(int row);
    void mouseup(const QPoint &globalPos);
    void kaydet();
    /// "Temizle".
    void Button1Click();

    WindowSystem &m_windows;
    FieldMapper m_mapper;
    QCursor m_cursor;
    bool m_dragging = false;
    QLabel *m_message = nullptr;
    QLabel *m_icon = nullptr;
    QLabel *m_caption = nullptr;
    QLabel *m_class = nullptr;
    QTableWidget *m_list = nullptr;
};
