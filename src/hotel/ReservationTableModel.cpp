#include "hotel/ReservationTableModel.h"

#include "core/DateText.h"
#include "core/UserPrompts.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>

namespace {

struct ColumnInfo {
    const char *title; // UTF-8
    int width;
};

// Grid order: room, order, name, surname, arrival, status, departure, KNO, MID.
const ColumnInfo kColumns[] = {
    {QT_TRANSLATE_NOOP("ReservationTableModel", "Oda No"), 61},
    {QT_TRANSLATE_NOOP("ReservationTableModel", "Sıra"), 32},
    {QT_TRANSLATE_NOOP("ReservationTableModel", "Adı"), 121},
    {QT_TRANSLATE_NOOP("ReservationTableModel", "Soyadı"), 119},
    {QT_TRANSLATE_NOOP("ReservationTableModel", "Geliş"), 91},
    {QT_TRANSLATE_NOOP("ReservationTableModel", "Durumu"), 64},
    {QT_TRANSLATE_NOOP("ReservationTableModel", "Ayrılış"), 105},
    {"KNO", 45},
    {"MID", 37},
};

QString dateText(const QDateTime &value, const QString &separator)
{
    if (!value.isValid())
        return QString();
    const QString date = DateText::format(value.date(), separator);
    // A time of day is shown: it is why such a reservation cannot be checked in.
    return value.time() == QTime(0, 0)
               ? date
               : date + QLatin1Char(' ') + value.time().toString(QStringLiteral("HH:mm"));
}

} // namespace

ReservationTableModel::ReservationTableModel(UserPrompts &prompts, QString dateSeparator,
                                             QObject *parent)
    : QAbstractTableModel(parent), m_prompts(prompts), m_dateSeparator(std::move(dateSeparator))
{
}

void ReservationTableModel::setRows(const QList<Reservation> &rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

int ReservationTableModel::columnWidth(int column)
{
    return column >= 0 && column < ColumnCount ? kColumns[column].width : 64;
}

int ReservationTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ReservationTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString ReservationTableModel::text(const Reservation &row, int column) const
{
    switch (column) {
    case Room:
        return row.room;
    case Order:
        return row.order;
    case Name:
        return row.name;
    case Surname:
        return row.surname;
    case Arrival:
        return dateText(row.arrival, m_dateSeparator);
    case Status:
        return row.status;
    case Departure:
        return dateText(row.departure, m_dateSeparator);
    case Kno:
        return row.kno;
    case CardId:
        return row.cardId;
    default:
        return QString();
    }
}

QVariant ReservationTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return text(m_rows.at(index.row()), index.column());
    case Qt::BackgroundRole:
        // The first row (record number 1, odd) has the window colour, the next light red.
        return index.row() % 2 == 0 ? QGuiApplication::palette().color(QPalette::Base)
                                    : QColor(255, 196, 196);
    case Qt::ForegroundRole:
        return QGuiApplication::palette().color(QPalette::Text);
    default:
        return QVariant();
    }
}

QVariant ReservationTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole:
        return QCoreApplication::translate("ReservationTableModel", kColumns[section].title);
    case Qt::FontRole: {
        QFont font;
        font.setBold(section != CardId);
        return font;
    }
    case Qt::ForegroundRole:
        return section != CardId ? QColor(Qt::darkBlue) : QVariant();
    default:
        return QVariant();
    }
}

Qt::ItemFlags ReservationTableModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

bool ReservationTableModel::setData(const QModelIndex &, const QVariant &, int)
{
    m_prompts.showError(QCoreApplication::translate("ReservationTableModel", "Değiştirilemez"));
    return false;
}

bool ReservationTableModel::removeRows(int, int, const QModelIndex &)
{
    m_prompts.showError(QCoreApplication::translate("ReservationTableModel", "Silinemez"));
    return false;
}
