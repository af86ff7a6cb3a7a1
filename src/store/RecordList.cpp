#include "store/RecordList.h"

#include "core/Clock.h"
#include "core/DateText.h"
#include "store/DeletionStamps.h"
#include "core/EException.h"
#include "store/IdentityDatabase.h"
#include "store/KimlikSchema.h"
#include "store/SearchStatement.h"
#include "core/UserPrompts.h"

#include <QCoreApplication>
#include <QFont>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {

int columnIndex(const QString &column)
{
    return int(KimlikSchema::gridOrder().indexOf(column.toUpper()));
}

} // namespace

RecordList::RecordList(IdentityDatabase &database, const Clock &clock, QString dateSeparator,
                       QObject *parent)
    : QAbstractTableModel(parent), m_database(database), m_clock(clock),
      m_dateSeparator(std::move(dateSeparator))
{
    m_criteria.first = m_criteria.last = m_clock.today();
}

void RecordList::setCriteria(const SearchCriteria &criteria)
{
    if (criteria == m_criteria)
        return;
    m_criteria = criteria;
    Q_EMIT criteriaChanged();
}

void RecordList::resetCriteria()
{
    SearchCriteria fresh;
    fresh.first = fresh.last = m_clock.today();
    setCriteria(fresh);
}

void RecordList::close()
{
    beginResetModel();
    m_rows.clear();
    m_open = false;
    m_truncated = false;
    m_current = -1;
    endResetModel();
    Q_EMIT currentChanged(m_current);
}

void RecordList::open()
{
    close();
    DatabaseConnection &db = m_database.connection();
    const SearchStatement statement = SearchStatement::build(
        m_criteria, db.dialect(), KimlikSchema::gridOrder().join(QLatin1Char(',')), RowLimit + 1);
    QSqlQuery query = statement.run(db);
    QList<QVariantList> rows;
    const int columns = int(KimlikSchema::gridOrder().size());
    while (query.next()) {
        if (rows.size() == RowLimit) {
            m_truncated = true;
            break;
        }
        QVariantList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row.append(query.value(c));
        rows.append(std::move(row));
    }
    std::reverse(rows.begin(), rows.end());
    beginResetModel();
    m_rows = std::move(rows);
    m_open = true;
    m_current = int(m_rows.size()) - 1;
    endResetModel();
    Q_EMIT opened();
    Q_EMIT currentChanged(m_current);
}

void RecordList::setCurrentRow(int row)
{
    const int bounded = m_rows.isEmpty() ? -1 : std::clamp(row, 0, int(m_rows.size()) - 1);
    if (bounded == m_current)
        return;
    m_current = bounded;
    Q_EMIT currentChanged(m_current);
}

std::optional<qint64> RecordList::currentId() const
{
    if (m_current < 0)
        return std::nullopt;
    return value(m_current, QStringLiteral("KIMLIKID")).toLongLong();
}

bool RecordList::selectId(qint64 id)
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (value(row, QStringLiteral("KIMLIKID")).toLongLong() == id) {
            setCurrentRow(row);
            return true;
        }
    }
    return false;
}

QVariant RecordList::value(int row, const QString &column) const
{
    const int c = columnIndex(column);
    if (row < 0 || row >= m_rows.size() || c < 0)
        return QVariant();
    return m_rows[row][c];
}

bool RecordList::isDeleted(int row) const
{
    const QVariant v = value(row, QStringLiteral("SILINDI"));
    return !v.isNull() && v.toBool();
}

QString RecordList::toggleDeleted(UserPrompts &prompts)
{
    const std::optional<qint64> id = currentId();
    if (!id)
        return QString();
    const bool deleted = isDeleted(m_current);
    const QString guest =
        QString(value(m_current, QStringLiteral("ADI")).toString() + QLatin1Char(' ') +
                value(m_current, QStringLiteral("SOYADI")).toString())
            .simplified();
    const QString named =
        guest.isEmpty() ? QCoreApplication::translate("RecordList", "Adı olmayan") : guest;
    const QString question =
        named + QCoreApplication::translate("RecordList", " (No %1) kimlik kaydını ").arg(*id) +
        (deleted ? QCoreApplication::translate("RecordList", "geri almak")
                 : QCoreApplication::translate("RecordList", "silmek")) +
        QCoreApplication::translate("RecordList", " istiyor musunuz ?");
    // "Hayır" is the default: a stray Enter must not take a guest away.
    if (!prompts.askYesNoDefaultNo(question))
        return QString();
    DatabaseConnection &db = m_database.connection();
    QSqlQuery query(db.database());
    query.prepare(QStringLiteral("UPDATE KIMLIK SET SILINDI=? WHERE KIMLIKID=?"));
    query.addBindValue(db.dialect().boolValue(!deleted));
    query.addBindValue(*id);
    if (!query.exec())
        RaiseError(db.safeMessage(query.lastError().text()));
    // The days a deleted record is kept count from this moment.
    DeletionStamps(db).noteMark(*id, !deleted, m_clock.now());
    open();
    return (deleted ? QCoreApplication::translate("RecordList", "Geri alındı (No %1) : ")
                    : QCoreApplication::translate("RecordList", "Silindi (No %1) : "))
               .arg(*id) +
           named;
}

void RecordList::repairDeleted()
{
    DatabaseConnection &db = m_database.connection();
    db.execute(db.dialect().repairDeletedStatement());
}

void RecordList::setColourPending(bool on)
{
    if (on == m_colourPending)
        return;
    m_colourPending = on;
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                           {Qt::BackgroundRole});
}

std::optional<QColor> RecordList::rowBackground(bool deleted, bool pending, bool colourPending,
                                                int recordNumber)
{
    if (deleted)
        return QColor(255, 213, 213);
    if (pending && colourPending)
        return QColor(208, 248, 199);
    if (recordNumber % 2 == 1)
        return std::nullopt;
    return QColor(230, 230, 230);
}

QString RecordList::displayText(const QVariant &value, const QString &column,
                                const QString &dateSeparator)
{
    if (value.isNull())
        return QString();
    const KimlikColumn *declared = KimlikSchema::find(column);
    if (declared && declared->kind == ColumnKind::DateTime) {
        const std::optional<QDateTime> stamp = storedDateTime(value);
        if (!stamp)
            return value.toString();
        if (declared->name == QLatin1String("SAAT"))
            return stamp->time().toString(QStringLiteral("HH:mm"));
        QString text = DateText::format(stamp->date(), dateSeparator);
        if (declared->name != QLatin1String("TARIH") && stamp->time() != QTime(0, 0))
            text += QLatin1Char(' ') + stamp->time().toString(QStringLiteral("HH:mm:ss"));
        return text;
    }
    if (declared && declared->kind == ColumnKind::Boolean)
        return value.toBool() ? QCoreApplication::translate("RecordList", "Evet")
                              : QCoreApplication::translate("RecordList", "Hayır");
    return value.toString();
}

int RecordList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int RecordList::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(KimlikSchema::gridOrder().size());
}

QVariant RecordList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    if (role == Qt::DisplayRole)
        return displayText(m_rows[index.row()][index.column()],
                           KimlikSchema::gridOrder()[index.column()], m_dateSeparator);
    if (role == Qt::BackgroundRole) {
        const QVariant transferred = value(index.row(), QStringLiteral("AKTARILDI"));
        const auto colour = rowBackground(isDeleted(index.row()), transferred.toInt() == 0,
                                          m_colourPending, index.row() + 1);
        return colour ? QVariant(*colour) : QVariant();
    }
    return QVariant();
}

QVariant RecordList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section < 0 || section >= columnCount())
        return QVariant();
    if (role == Qt::DisplayRole)
        return KimlikSchema::caption(KimlikSchema::gridOrder()[section]);
    if (role == Qt::ForegroundRole)
        return QColor(128, 0, 0); // maroon titles
    if (role == Qt::FontRole) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    return QVariant();
}
