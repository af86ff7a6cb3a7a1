#pragma once

#include "core/AppContext.h"
#include "hotel/Reservation.h"
#include "hotel/ReservationList.h"

#include <QDialog>

#include <functional>
#include <optional>

class DatabaseConnection;
class IdentityStore;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableView;
class ReservationTableModel;

/// "Profile Aktar": the hotel's reservation persons arriving on a day, and
/// the three things the clerk does with the selected one: write the stored
/// identity record onto the guest card ("Aktar"), check the reservation in
/// ("CheckIn Yap") and print a registration card ("Yazdır"). The hotel
/// connection is open while the dialog is shown (OpenHotelTransfer).
class TFAktar : public QDialog
{
    Q_OBJECT

public:
    TFAktar(DatabaseConnection &hotel, IdentityStore &store, AppContext context,
            QWidget *parent = nullptr);
    ~TFAktar() override;

    /// Today's arrivals still reserved, then the listing.
    void FormShow();
    /// "&Listele".
    void SBOkuClick();
    /// "Aktar".
    void SBAktarClick();
    /// "CheckIn Yap".
    void SBCInClick();
    /// "Yazdır".
    void SBYazClick();

    ReservationTableModel &model() { return *m_model; }
    /// The selected person; nothing when the list is empty.
    std::optional<Reservation> currentReservation() const;
    /// The identity record a registration card shows: the one transferred
    /// last in this dialog, else the record list's current row.
    std::optional<qint64> cardRecordId() const;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildLayout();
    void connectControls();
    ReservationFilter filter() const;
    void list(const QString &selectPersonId = QString());
    void quickSearch(QLineEdit *box);
    void selectRow(int row);

    DatabaseConnection &m_hotel;
    IdentityStore &m_store;
    AppContext m_context;
    ReservationTableModel *m_model = nullptr;
    std::optional<qint64> m_lastTransferred;
    bool m_shown = false;

    QLineEdit *m_room = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_surname = nullptr;
    QDateEdit *m_arrival = nullptr;
    QComboBox *m_status = nullptr;
    QPushButton *m_listButton = nullptr;
    QTableView *m_grid = nullptr;
    QPushButton *m_transferButton = nullptr;
    QPushButton *m_printButton = nullptr;
    QPushButton *m_checkInButton = nullptr;
    QPushButton *m_closeButton = nullptr;
};
