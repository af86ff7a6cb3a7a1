#pragma once

#include "hotel/Reservation.h"

#include <QAbstractTableModel>
#include <QList>

class UserPrompts;

/// The reservation list as the hotel dialog's grid shows it: the columns and
/// titles the clerks know, rows alternating the window colour and light red.
/// It is read-only towards the hotel database: every change is refused with
/// "Değiştirilemez" and every deletion with "Silinemez".
class ReservationTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        Room,
        Order,
        Name,
        Surname,
        Arrival,
        Status,
        Departure,
        Kno,
        CardId,
        ColumnCount
    };

    /// Dates are shown as dd.mm.yyyy with `dateSeparator`.
    ReservationTableModel(UserPrompts &prompts, QString dateSeparator, QObject *parent = nullptr);

    void setRows(const QList<Reservation> &rows);
    const QList<Reservation> &rows() const { return m_rows; }
    /// The width in pixels each column starts with.
    static int columnWidth(int column);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    /// Refused: the hotel system owns these rows.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

private:
    QString text(const Reservation &row, int column) const;

    UserPrompts &m_prompts;
    QString m_dateSeparator;
    QList<Reservation> m_rows;
};
