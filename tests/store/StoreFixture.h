#pragma once

#include "core/AppContext.h"
#include "core/AppValues.h"
#include "store/IdentityDatabase.h"
#include "core/IdentityForm.h"
#include "store/IdentityStore.h"
#include "ManualClock.h"
#include "RecordingStatus.h"
#include "ScriptedPrompts.h"
#include "TempHome.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

#include <memory>

enum class Backend { SQLite, PostgreSQL };

/// Prints the backend in test names.
std::string backendName(const ::testing::TestParamInfo<Backend> &info);

/// A fresh home folder and an identity store on the backend under test. On
/// PostgreSQL (VESIKON_TEST_PG) every test gets a schema of its own, dropped
/// at its end; without that variable the PostgreSQL cases are skipped.
class StoreFixture : public ::testing::TestWithParam<Backend>
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// Builds the store (after a test has set what the settings should say).
    void makeStore();
    /// The connection string the settings hold for this backend.
    QString connectionString() const { return m_connectionString; }
    /// Runs SQL on the store's connection; fails the test on an error.
    QSqlQuery sql(const QString &statement, const QVariantList &values = {});
    QVariant scalar(const QString &statement, const QVariantList &values = {});
    void setDuplicateCheck(bool on);
    /// Fills a few boxes, as a recognition would.
    void fillForm(const QString &surname, const QString &passNo = QString(),
                  const QString &tcNo = QString());
    qint64 rowCount();

    TempHome home;
    ManualClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 30, 15))};
    ScriptedPrompts prompts;
    RecordingStatus status;
    IdentityForm form;
    AppValues values;
    std::unique_ptr<IdentityDatabase> database;
    std::unique_ptr<IdentityStore> store;

private:
    QString m_connectionString;
    QString m_schema;
};
