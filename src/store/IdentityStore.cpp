#include "store/IdentityStore.h"

#include "core/Box.h"
#include "core/AppValues.h"
#include "core/Clock.h"
#include "store/ArchiveFiles.h"
#include "core/EException.h"
#include "store/FilesDue.h"
#include "store/IdentityDatabase.h"
#include "core/IdentityForm.h"
#include "store/KimlikSchema.h"
#include "core/RecordContent.h"
#include "core/Settings.h"
#include "core/StatusSink.h"
#include "core/UserPrompts.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

#include <utility>

namespace {

const QString kIdBox = Box::RecordId;

} // namespace

IdentityStore::IdentityStore(IdentityDatabase &database, AppContext context, QObject *parent)
    : QObject(parent), m_database(database), m_context(context),
      m_list(database, context.clock, context.values.dateSeparator)
{
    // The row a save wrote stays the one a second save edits, even when the
    // search does not list it, until the clerk or a search moves elsewhere.
    connect(&m_list, &RecordList::currentChanged, this, [this] {
        if (m_list.currentId() != m_lastSaved)
            m_lastSaved.reset();
    });
}

qint64 IdentityStore::saveForm()
{
    m_reloadAfterWrite = false;
    m_askedDuplicate = false;
    qint64 id = 0;
    try {
        const QString missing = RecordContent::missing(m_context.form);
        if (!missing.isEmpty())
            RaiseError(missing +
                       QCoreApplication::translate("IdentityStore",
                                                   ". Soyadını ya da belge numarasını yazıp tekrar "
                                                   "kaydediniz."));
        refuseUnreadableDates();
        refuseTooLongValues();
        const std::optional<qint64> target = chooseRowToEdit();
        if (!target) {
            if (const std::optional<qint64> earlier = sameDocumentToday();
                earlier && !confirmSecondToday(*earlier)) {
                m_context.status.showStatus(
                    QCoreApplication::translate("IdentityStore",
                                                "Kaydedilmedi : bu belge bugün No %1 ile kayıtlı.")
                        .arg(*earlier));
                return 0;
            }
        }
        id = writeRow(target);
    } catch (const EException &e) {
        m_context.status.showStatus(
            QCoreApplication::translate("IdentityStore", "Kaydedilemedi : ") + e.message());
        throw;
    }
    m_context.form.setText(kIdBox, QString::number(id));
    if (std::exchange(m_reloadAfterWrite, false)) {
        // Boxes the new scan left empty show what the row kept.
        loadRecord(id, m_context.form);
        Q_EMIT recordLoaded(id);
    }
    showSavedRow(id);
    m_context.status.showStatus(
        QCoreApplication::translate("IdentityStore", "Kaydedildi (No %1)").arg(id));
    Q_EMIT saved(id);
    return id;
}

void IdentityStore::refuseUnreadableDates()
{
    const QStringList boxes =
        FormRecordMapping::unreadableDateBoxes(m_context.form, m_context.values.dateSeparator);
    if (boxes.isEmpty())
        return;
    QStringList named;
    for (const QString &name : boxes) {
        const QString label = labelOf(name);
        named.append((label.isEmpty() ? name : label) + QStringLiteral(" (") +
                     m_context.form.text(name) + QLatin1Char(')'));
    }
    RaiseError(
        QCoreApplication::translate("IdentityStore", "Geçersiz tarih : ") +
        named.join(QStringLiteral(", ")) +
        QCoreApplication::translate("IdentityStore", ". Tarihi gün") +
        m_context.values.dateSeparator + QCoreApplication::translate("IdentityStore", "ay") +
        m_context.values.dateSeparator +
        QCoreApplication::translate("IdentityStore", "yıl olarak düzeltip tekrar kaydediniz."));
}

void IdentityStore::refuseTooLongValues()
{
    const QStringList boxes = FormRecordMapping::tooLongBoxes(m_context.form);
    if (boxes.isEmpty())
        return;
    QStringList named;
    for (const QString &name : boxes) {
        const QString label = labelOf(name);
        const KimlikColumn *column = KimlikSchema::find(KimlikSchema::columnForBox(name));
        named.append(QCoreApplication::translate("IdentityStore", "%1 (%2 karakter, en çok %3)")
                         .arg(label.isEmpty() ? name : label)
                         .arg(m_context.form.text(name).size())
                         .arg(column->size));
    }
    RaiseError(QCoreApplication::translate("IdentityStore", "Değer çok uzun : ") +
               named.join(QStringLiteral(", ")) +
               QCoreApplication::translate("IdentityStore", ". Kısaltıp tekrar kaydediniz."));
}

QString IdentityStore::labelOf(const QString &box) const
{
    for (const IdentityForm::Box &b : m_context.form.boxes())
        if (b.name == box)
            return b.label.trimmed() == QLatin1String(".") ? QString() : b.label.trimmed();
    return QString();
}

std::optional<qint64> IdentityStore::chooseRowToEdit()
{
    const bool duplicateCheck = Settings::flag(Setting::DuplicateCheck);
    if (duplicateCheck)
        return findDuplicate();
    if (!m_list.isOpen())
        m_list.open();
    const QString shown = m_context.form.text(kIdBox);
    for (const std::optional<qint64> &candidate : {m_list.currentId(), m_lastSaved})
        if (candidate && shown == QString::number(*candidate))
            return candidate;
    return std::nullopt;
}

std::optional<qint64> IdentityStore::findDuplicate()
{
    const QString passNo = m_context.form.text(Box::PassportNumber);
    const QString tcNo = m_context.form.text(Box::TcNumber);
    // Without a number every row of the range would count as the same person.
    if (passNo.isEmpty() && tcNo.isEmpty())
        return std::nullopt;
    m_list.resetCriteria();
    SearchCriteria criteria = m_list.criteria();
    criteria.first = QDate(1999, 1, 1);
    criteria.last = QDate(2099, 1, 1);
    if (!passNo.isEmpty())
        criteria.passNo = passNo;
    else
        criteria.tcNo = tcNo;
    m_list.setCriteria(criteria);
    m_list.open();
    const std::optional<qint64> found = m_list.currentId();
    if (!found)
        return std::nullopt;
    // A form loaded from one of the found rows is that guest already: the
    // clerk's changes go to it without asking again.
    if (const std::optional<qint64> shown = listedFormRow())
        return shown;
    m_askedDuplicate = true;
    if (!m_context.prompts.askYesNo(QCoreApplication::translate(
            "IdentityStore", "Bu TCKimlik Nosunda Bir Kayıt Zaten Var Güncellensin mi ?")))
        return std::nullopt;
    // The form (the new scan, the clerk's changes) goes over the found row;
    // the save then shows the row as stored.
    m_reloadAfterWrite = true;
    return found;
}

std::optional<qint64> IdentityStore::sameDocumentToday()
{
    // The duplicate check has just asked about this number.
    if (m_askedDuplicate)
        return std::nullopt;
    const QString passNo = m_context.form.text(Box::PassportNumber).trimmed();
    const QString tcNo = m_context.form.text(Box::TcNumber).trimmed();
    if (passNo.isEmpty() && tcNo.isEmpty())
        return std::nullopt;
    DatabaseConnection &db = m_database.connection();
    const SqlDialect &dialect = db.dialect();
    QSqlQuery query(db.database());
    // The column is one of two names of ours; the number goes as a value.
    const QString column = passNo.isEmpty() ? QStringLiteral("TCNO") : QStringLiteral("PASS_NO");
    query.prepare(QStringLiteral("SELECT KIMLIKID FROM KIMLIK WHERE ") + column +
                  QStringLiteral("=? AND TARIH=? AND (SILINDI IS NULL OR SILINDI=?) "
                                 "ORDER BY KIMLIKID DESC"));
    query.addBindValue(passNo.isEmpty() ? tcNo : passNo);
    query.addBindValue(dialect.dateTimeValue(m_context.clock.now().date().startOfDay()));
    query.addBindValue(dialect.boolValue(false));
    if (!query.exec())
        RaiseError(db.safeMessage(query.lastError().text()));
    if (!query.next())
        return std::nullopt;
    return query.value(0).toLongLong();
}

bool IdentityStore::confirmSecondToday(qint64 earlier)
{
    const QString passNo = m_context.form.text(Box::PassportNumber).trimmed();
    const QString number = passNo.isEmpty() ? m_context.form.text(Box::TcNumber).trimmed() : passNo;
    // "Hayır" is the default: the same document read twice by a stray key
    // must not make two guests.
    return m_context.prompts.askYesNoDefaultNo(
        QCoreApplication::translate(
            "IdentityStore", "%1 numaralı belge bugün zaten kaydedildi (No %2). İkinci bir kayıt "
                             "eklensin mi ?")
            .arg(number)
            .arg(earlier));
}

std::optional<qint64> IdentityStore::listedFormRow() const
{
    bool ok = false;
    const qint64 shown = m_context.form.text(kIdBox).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    for (int row = 0; row < m_list.rowCount(); ++row)
        if (m_list.value(row, QStringLiteral("KIMLIKID")).toLongLong() == shown)
            return shown;
    return std::nullopt;
}

qint64 IdentityStore::writeRow(std::optional<qint64> id)
{
    QList<FormRecordMapping::ColumnValue> values;
    try {
        const SqlDialect dialect = m_database.connection().dialect();
        values = FormRecordMapping::valuesFromForm(m_context.form, dialect,
                                                   m_context.values.dateSeparator);
        // A row that another desk removed meanwhile is saved as a new one.
        if (id && updateRow(*id, values))
            return *id;
        return insertRow(values);
    } catch (const EException &e) {
        failPost(e.message());
    }
}

qint64 IdentityStore::insertRow(const QList<FormRecordMapping::ColumnValue> &values)
{
    DatabaseConnection &db = m_database.connection();
    const SqlDialect &dialect = db.dialect();
    const QDateTime now = m_context.clock.now();
    const QDateTime second(now.date(),
                           QTime(now.time().hour(), now.time().minute(), now.time().second()));
    QList<FormRecordMapping::ColumnValue> row = {
        {QStringLiteral("KAYITZAMANI"), dialect.dateTimeValue(second)},
        {QStringLiteral("TARIH"), dialect.dateTimeValue(now.date().startOfDay())},
        {QStringLiteral("SAAT"),
         dialect.dateTimeValue(QDateTime(QDate(1899, 12, 30), second.time()))},
        {QStringLiteral("SILINDI"), dialect.boolValue(false)},
        {QStringLiteral("AKTARILDI"), 0},
    };
    for (const auto &value : values) {
        const auto same = [&](const FormRecordMapping::ColumnValue &v) {
            return v.column == value.column;
        };
        row.removeIf(same);
        row.append(value);
    }
    QStringList columns;
    for (const auto &value : std::as_const(row))
        columns.append(value.column);
    QSqlQuery query(db.database());
    if (!query.prepare(dialect.insertStatement(columns)))
        RaiseError(db.safeMessage(query.lastError().text()));
    for (const auto &value : std::as_const(row))
        query.addBindValue(value.value);
    if (!query.exec() || !query.next())
        RaiseError(db.safeMessage(query.lastError().text()));
    return query.value(0).toLongLong();
}

bool IdentityStore::updateRow(qint64 id, const QList<FormRecordMapping::ColumnValue> &values)
{
    DatabaseConnection &db = m_database.connection();
    QSqlQuery query(db.database());
    if (values.isEmpty()) {
        query.prepare(QStringLiteral("SELECT KIMLIKID FROM KIMLIK WHERE KIMLIKID=?"));
        query.addBindValue(id);
        if (!query.exec())
            RaiseError(db.safeMessage(query.lastError().text()));
        return query.next();
    }
    // Images the row stops naming (a new scan over a stored guest) are
    // listed in the update's transaction and go after it.
    const QStringList replaced = replacedImages(id, values);
    FilesDue due(db, ArchiveFiles::ofThisDesk());
    if (!replaced.isEmpty())
        due.ensureTable();
    QSqlDatabase database = db.database();
    if (!replaced.isEmpty() && !database.transaction())
        RaiseError(db.safeMessage(database.lastError().text()));
    QStringList assignments;
    for (const auto &value : values)
        assignments.append(value.column + QStringLiteral("=?"));
    bool updated = false;
    try {
        QVariantList bound;
        for (const auto &value : values)
            bound.append(value.value);
        bound.append(id);
        updated = db.run(QStringLiteral("UPDATE KIMLIK SET ") + assignments.join(QLatin1Char(',')) +
                             QStringLiteral(" WHERE KIMLIKID=?"),
                         bound)
                      .numRowsAffected() > 0;
        if (updated)
            due.add(replaced);
    } catch (const EException &) {
        if (!replaced.isEmpty())
            database.rollback();
        throw;
    }
    if (!replaced.isEmpty() && !database.commit()) {
        const QString error = database.lastError().text();
        database.rollback();
        RaiseError(db.safeMessage(error));
    }
    if (updated && !replaced.isEmpty()) {
        try {
            due.finish();
        } catch (const EException &) {
            // The row is saved; its old images stay listed for the next purge.
        }
    }
    return updated;
}

QStringList IdentityStore::replacedImages(qint64 id,
                                          const QList<FormRecordMapping::ColumnValue> &values)
{
    QStringList written;
    for (const auto &value : values)
        if (value.column == QLatin1String("ONYUZ") || value.column == QLatin1String("ARKAYUZ"))
            written.append(value.value.toString());
    if (written.isEmpty())
        return {};
    const std::optional<QSqlRecord> row = record(id);
    if (!row)
        return {};
    QStringList replaced;
    for (const auto &value : values) {
        if (value.column != QLatin1String("ONYUZ") && value.column != QLatin1String("ARKAYUZ"))
            continue;
        const QString old = row->value(value.column).toString();
        if (!old.isEmpty() && !written.contains(old) && !replaced.contains(old))
            replaced.append(old);
    }
    return replaced;
}

void IdentityStore::failPost(const QString &message)
{
    if (m_context.prompts.askYesNo(message + QStringLiteral(" Close & Open ?"))) {
        try {
            m_list.open();
        } catch (const EException &) {
            // The list stays closed; the save's own error is what the clerk needs.
        }
    }
    RaiseError(message);
}

void IdentityStore::showSavedRow(qint64 id)
{
    try {
        m_list.open();
        m_list.selectId(id);
    } catch (const EException &e) {
        m_context.status.showStatus(e.message());
    }
    m_lastSaved = id;
}

void IdentityStore::loadRecord(qint64 id, IdentityForm &form)
{
    const std::optional<QSqlRecord> row = record(id);
    if (!row)
        RaiseError(
            QCoreApplication::translate("IdentityStore", "%1 numaralı kimlik kaydı bulunamadı.")
                .arg(id));
    FormRecordMapping::fillForm(*row, form, m_context.values.dateSeparator);
}

std::optional<QSqlRecord> IdentityStore::record(qint64 id)
{
    DatabaseConnection &db = m_database.connection();
    QSqlQuery query(db.database());
    query.prepare(QStringLiteral("SELECT * FROM KIMLIK WHERE KIMLIKID=?"));
    query.addBindValue(id);
    if (!query.exec())
        RaiseError(db.safeMessage(query.lastError().text()));
    if (!query.next())
        return std::nullopt;
    return query.record();
}

void IdentityStore::raiseTransferCount(qint64 id)
{
    DatabaseConnection &db = m_database.connection();
    QSqlQuery query(db.database());
    query.prepare(
        QStringLiteral("UPDATE KIMLIK SET AKTARILDI=COALESCE(AKTARILDI,0)+1 WHERE KIMLIKID=?"));
    query.addBindValue(id);
    if (!query.exec())
        RaiseError(db.safeMessage(query.lastError().text()));
    if (query.numRowsAffected() == 0)
        RaiseError(
            QCoreApplication::translate("IdentityStore", "%1 numaralı kimlik kaydı bulunamadı.")
                .arg(id));
}

void IdentityStore::openListWithUpgrade()
{
    try {
        m_list.open();
        return;
    } catch (const EException &) {
        // A table from an older version lacks columns; add them and try again.
    }
    m_database.alterTable(m_context.prompts);
    m_list.open();
}
