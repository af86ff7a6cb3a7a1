#pragma once

#include <QWidget>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class RecordList;

/// The search bar above the record grid. It mirrors the list's criteria:
/// what the clerk types goes into them, a reset shows in the boxes.
class RecordSearchPanel : public QWidget
{
    Q_OBJECT

public:
    RecordSearchPanel(RecordList &list, const QString &dateSeparator, QWidget *parent = nullptr);

Q_SIGNALS:
    void searchRequested(); ///< "Ara", or a check box clicked
    void clearRequested();  ///< "Kriter Sil"
    void showRequested();   ///< "Kaydı Seç"
    void deleteRequested(); ///< "Kimlik Sil"

private:
    QLineEdit *addBox(const char *objectName, const QString &label);
    void showCriteria();
    void takeCriteria();

    RecordList &m_list;
    QDateEdit *m_first = nullptr;
    QDateEdit *m_last = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_surname = nullptr;
    QLineEdit *m_tcNo = nullptr;
    QLineEdit *m_passNo = nullptr;
    QLineEdit *m_room = nullptr;
    QCheckBox *m_pending = nullptr;
    QCheckBox *m_deleted = nullptr;
    class QHBoxLayout *m_row = nullptr;
    bool m_showing = false; // the boxes are being set from the criteria
};
